/*
 * Starts the program. It creates the application, and if another copy is already running it asks
 * that copy to come forward and ends. Otherwise it installs the Czech translation, copies the
 * shipped files, sets the working folder and help file, creates the cursor module and the
 * launcher, and runs the message loop until the launcher closes.
 */
#include "shell/ProgramMain.h"

#include "platform/Application.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/SingleInstance.h"
#include "shell/Splash.h"
#include "shell/uNTCursor.h"

#include <QDir>

namespace
{
const QString ProductName = QStringLiteral("Kvelor");
const QString HelpFileName = QStringLiteral("Kvelor302.hlp");
} // namespace

void EndProgramWithLauncher(QApplication& app, TSplashForm* launcher)
{
    // Closing the last window no longer ends the loop. Only the launcher's Closed signal quits, so
    // windows the launcher opens and closes cannot end the program early.
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(launcher, &TSplashForm::Closed, &app, &QCoreApplication::quit);
}

int ProgramMain(int argc, char** argv)
{
    KvelorApplication app(argc, argv);
    app.setApplicationName(ProductName);

    // A copy already running is asked to come forward; this one ends at once.
    SingleInstance instance(LauncherCaption);
    if (instance.AnotherIsRunning())
        return 0;

    InstallCzechTranslation(app);
    CopyShippedFiles();
    QDir::setCurrent(ProgramFolder());
    SetHelpFile(HelpFileName);

    NTCursor = new TNTCursor;
    SplashForm = new TSplashForm;
    QObject::connect(&instance, &SingleInstance::activationRequested, SplashForm, &TSplashForm::SecondStart);
    EndProgramWithLauncher(app, SplashForm);
    SplashForm->show();
    const int result = app.exec();
    delete SplashForm;
    return result;
}
