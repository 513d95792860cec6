/*
 * Filters every tooltip event of the application so that hints containing the separator show as
 * multi-line tooltips, and sets the tooltip background colour.
 */
#include "shell/start/MbHint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

void SetApplicationHintColour(TColor c)
{
    QPalette p = QToolTip::palette();
    p.setColor(QPalette::ToolTipBase, ToQColor(c));
    QToolTip::setPalette(p);
}

THHint::THHint(QObject* owner)
    : QObject(owner)
{
    Barva = FromQColor(QToolTip::palette().color(QPalette::ToolTipBase));
    if (qApp)
        qApp->installEventFilter(this); // the last one installed sees the hints first
    SetApplicationHintColour(Barva);
}

THHint::~THHint()
{
    if (HHint1 == this)
        HHint1 = nullptr;
}

QString THHint::ShowHint(const QString& hint) const
{
    if (!Active)
        return hint;
    QString t = hint;
    t.replace(Separator, QLatin1Char('\n'));
    return t;
}

bool THHint::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::ToolTip && Active) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only hints that contain the separator are taken over, and returning true consumes the
        // event so Qt does not also show the one-line text; with the default '@', a hint "A@B"
        // shows on two lines.
        if (w && w->toolTip().contains(Separator)) {
            const auto* he = static_cast<QHelpEvent*>(e);
            QToolTip::showText(he->globalPos(), ShowHint(w->toolTip()), w);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}
