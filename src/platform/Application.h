#pragma once
#include <QApplication>

/// The application object: every event handler runs under the error guard, so an exception
/// ends the user's operation with an error box and never terminates the program.
class KvelorApplication : public QApplication
{
    Q_OBJECT
public:
    KvelorApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Makes the Czech locale the system locale Qt sees, whatever the environment holds, so that Qt's
/// own dialogs (file and print dialogs, calendars) show Czech dates. Call before the application
/// object exists.
void UseCzechSystemLocale();

/// Loads Qt's own Czech texts (buttons of standard dialogs) and sets the Czech locale.
void InstallCzechTranslation(QCoreApplication& app);

/// Gives every window the program's one font, Liberation Sans at 11 pixels (metric-compatible with
/// the fonts the layouts were drawn for), whatever fonts the machine has; a machine without it gets
/// the nearest sans-serif font. The layouts' "Arial" and "MS Sans Serif" resolve to the same font.
void UseProgramFont();

/// The family of the program's font.
extern const QString ProgramFontFamily;
