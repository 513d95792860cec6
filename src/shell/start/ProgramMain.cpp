/*
 * Starts the program and keeps only one copy running per program folder: a later start prints a
 * note, asks the running copy to come forward and ends at once. Otherwise it prepares translation,
 * font, shipped files and help. It then makes the program folder the working folder and creates
 * the cursor module and the launcher. The message loop then runs until the launcher closes.
 * EndProgramWithLauncher ties the end of the loop to the launcher's Closed signal rather than to
 * the last visible window.
 */
#include "shell/start/ProgramMain.h"

#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "shell/start/Splash.h"
#include "shell/start/uNTCursor.h"

#include <QDir>

#include <cstdio>

namespace
{
const QString ProductName = QStringLiteral("Kvelor");
const QString HelpFileName = QStringLiteral("Kvelor302.hlp");
} // namespace

QString SecondStartNote(const QString& folder)
{
    return QStringLiteral("Kvelor už běží se složkou %1; spuštěná kopie byla vyzvána, aby se ukázala.\n")
        .arg(QDir::toNativeSeparators(folder));
}

void EndProgramWithLauncher(QApplication& app, TSplashForm* launcher)
{
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(launcher, &TSplashForm::Closed, &app, &QCoreApplication::quit);
}

int ProgramMain(int argc, char** argv)
{
    AnchorFolderVariables();
    UseCzechSystemLocale();
    KvelorApplication app(argc, argv);
    app.setApplicationName(ProductName);

    // A copy already running on this program folder is asked to come forward; this one ends at
    // once, saying so (the first copy may be on another display).
    SingleInstance instance(LauncherCaption, ProgramFolder());
    if (instance.AnotherIsRunning()) {
        std::fputs(SecondStartNote(ProgramFolder()).toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
        return 0;
    }

    InstallCzechTranslation(app);
    UseProgramFont();
    CopyShippedFiles();
    // The working folder changes only after the shipped files are copied, so relative file names
    // used later resolve inside the program folder.
    QDir::setCurrent(ProgramFolder());
    SetHelpFile(HelpFileName);

    NTCursor = new TNTCursor;
    SplashForm = new TSplashForm;
    // A later start's request to come forward reaches the launcher's SecondStart, which brings the
    // launcher or the open game to the front.
    QObject::connect(&instance, &SingleInstance::activationRequested, SplashForm, &TSplashForm::SecondStart);
    EndProgramWithLauncher(app, SplashForm);
    SplashForm->show();
    const int result = app.exec();
    // Deleting the launcher runs its FormDestroy, which frees the cursor module and clears the
    // global SplashForm pointer.
    delete SplashForm;
    return result;
}
