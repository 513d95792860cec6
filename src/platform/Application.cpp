#include "platform/Application.h"

#include "platform/Errors.h"

#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KvelorApplication::KvelorApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool KvelorApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}

void UseCzechSystemLocale()
{
    // Qt reads the system locale from these variables (LC_ALL first) with its own locale data,
    // so it needs no locale installed in the system.
    qputenv("LC_ALL", "cs_CZ.UTF-8");
}

void InstallCzechTranslation(QCoreApplication& app)
{
    QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    auto* tr = new QTranslator(&app);
    if (tr->load(QLocale(QLocale::Czech), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(tr);
    else
        delete tr;
}

const QString ProgramFontFamily = QStringLiteral("Liberation Sans");

void UseProgramFont()
{
    // The windows were laid out in pixels for an 8-point font at 96 dots per inch (11 pixels a
    // line's em); a pixel size keeps texts and layouts in step whatever the screen's dots per inch.
    constexpr int ProgramFontPixels = 11;
    // Fonts named in layouts find ours even where no fontconfig alias maps them.
    for (const char* designed : { "Arial", "MS Sans Serif", "Helvetica" })
        QFont::insertSubstitution(QString::fromLatin1(designed), ProgramFontFamily);
    QFont font;
    font.setFamilies({ ProgramFontFamily, QStringLiteral("Arimo"), QStringLiteral("Arial") });
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(ProgramFontPixels);
    QApplication::setFont(font);
}
