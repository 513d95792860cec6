#pragma once
// What every fuzz target shares: a private program folder and registry file, a scripted prompter
// that answers every question, and the hand-over of an input to readers that take a path.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

/// Points the program folder and the registry at a fresh temporary folder and installs a scripted
/// prompter; call once, from LLVMFuzzerInitialize.
void FuzzInit();

/// The temporary program folder.
QString FuzzHome();

/// Writes bytes to name in the program folder and returns its path.
QString WriteFuzzFile(const QString& name, const QByteArray& bytes);

/// The input as bytes (a deep copy, so a reader may keep it).
QByteArray FuzzBytes(const uint8_t* data, size_t size);

/// Forgets the messages the prompter recorded, so a long run does not grow them without end;
/// returns how many there were.
size_t ClearFuzzMessages();

/// Stops the run with a report when a property of a reader does not hold.
[[noreturn]] void FuzzFailure(const char* what);
#define FUZZ_CHECK(cond)                                                                                               \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            FuzzFailure(#cond);                                                                                        \
    } while (0)
