#include "platform/Application.h"

#include "platform/Errors.h"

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
