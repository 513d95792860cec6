/*
 * Keeps a table of registered cursors and the number set last. SetScreenCursor clears every
 * stacked override, then sets the hourglass or a registered cursor; crDefault or an unregistered
 * number leaves the default.
 */
#include "platform/Cursor.h"

#include <QGuiApplication>
#include <QHash>

namespace {
QHash<int, QCursor>& Registered()
{
    static QHash<int, QCursor> cursors;
    return cursors;
}
int current = crDefault;
} // namespace

void RegisterScreenCursor(int k, const QCursor& cursor) { Registered().insert(k, cursor); }

void SetScreenCursor(int k)
{
    current = k;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    if (k == crDefault)
        return;
    if (k == crHourGlass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else if (Registered().contains(k))
        QGuiApplication::setOverrideCursor(Registered().value(k));
}

int CurrentScreenCursor() { return current; }
