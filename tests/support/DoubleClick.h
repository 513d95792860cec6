#pragma once
// A double click as a user gives it: the clicks go to the shown window, so Qt itself makes the
// second press a double click, as it does with the window system's events.
#include <QTest>
#include <QWidget>
#include <QWindow>

/// Shows w's window and double-clicks the middle of w.
inline void DoubleClickAsAUser(QWidget* w)
{
    QWidget* top = w->window();
    top->show();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, w->rect().center()));
}
