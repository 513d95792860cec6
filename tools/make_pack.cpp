// Writes the template pack: the empty draw tables of the three games made by the program's own
// table code, so that pack and engine never disagree.
#include "common/TemplatePack.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pack <output file>\n");
        return 2;
    }
    try {
        WriteFileAtomically(QString::fromLocal8Bit(argv[1]), BuildTemplatePack());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
