#include "shell/ProgramMain.h"

#include "platform/Application.h"
#include "platform/ProgramFolder.h"

#include <QLabel>

int ProgramMain(int argc, char** argv)
{
    KvelorApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kvelor"));
    InstallCzechTranslation(app);
    CopyShippedFiles();
    // The launcher comes with the shell; until then a placeholder window.
    QLabel placeholder(QStringLiteral("Kvelor verze 3.02 A"));
    placeholder.resize(354, 156);
    placeholder.show();
    return app.exec();
}
