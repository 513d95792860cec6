#pragma once
// Finds a command of a window's menu bar by the path a message names ("Nástroje > Přepočítat
// výhry"), as a user reads it: without the accelerator marks.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QString>

inline QAction* MenuCommand(QMainWindow& window, const QString& path)
{
    const QStringList names = path.split(QStringLiteral(" > "));
    QList<QAction*> level = window.menuBar()->actions();
    QAction* found = nullptr;
    for (const QString& name : names) {
        found = nullptr;
        for (QAction* a : level)
            if (QString(a->text()).remove(QLatin1Char('&')) == name)
                found = a;
        if (!found)
            return nullptr;
        level = found->menu() ? found->menu()->actions() : QList<QAction*> {};
    }
    return found;
}
