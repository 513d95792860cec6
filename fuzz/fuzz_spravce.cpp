// "Spravce.txt", the file manager's list of the program's files, after the text decoding.
#include "FuzzSupport.h"

#include "platform/Cp1250.h"
#include "shell/start/ProgramFileList.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<ProgramFileEntry> entries = ParseProgramFileList(DecodeTextFile(FuzzBytes(data, size)));
    FUZZ_CHECK(static_cast<int>(entries.size()) <= MaxProgramFiles);
    for (const ProgramFileEntry& e : entries) {
        // A listed name is copied and deleted in the program folder: it never leads out of it.
        FUZZ_CHECK(IsPlainProgramFileName(e.name));
        FUZZ_CHECK(e.game >= 0 && e.game <= 9);
        FUZZ_CHECK(e.name.size() <= 15 && e.description.size() <= 101);
        InBackupSet(e.name);
    }
    return 0;
}
