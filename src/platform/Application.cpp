#include "platform/Application.h"

#include "platform/Errors.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

KvelorApplication::KvelorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool KvelorApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    Guarded([&] { result = QApplication::notify(receiver, event); });
    return result;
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
