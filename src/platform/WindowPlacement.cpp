#include "platform/WindowPlacement.h"

#include <QEvent>

namespace
{
class PlaceOnShow : public QObject
{
public:
    PlaceOnShow(QWidget* w, std::function<void(QWidget*)> place)
        : QObject(w)
        , w_(w)
        , place_(std::move(place))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window gets its Show event after its layout and size are settled and before it is
        // mapped, so the placement never shows a jump.
        if (!done_ && watched == w_ && event->type() == QEvent::Show && !event->spontaneous()) {
            // Once: a window the user moved stays where he put it.
            done_ = true;
            place_(w_);
            w_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* w_;
    std::function<void(QWidget*)> place_;
    bool done_ = false;
};
} // namespace

void PlaceWhenShown(QWidget* w, std::function<void(QWidget*)> place)
{
    if (w->isVisible())
        place(w);
    else
        w->installEventFilter(new PlaceOnShow(w, std::move(place)));
}

void CentreOn(QWidget* w, const QRect& area, int extraHeight)
{
    w->move(area.left() + area.width() / 2 - w->width() / 2,
        area.top() + area.height() / 2 - (w->height() + extraHeight) / 2);
}

StepAside::StepAside(QWidget* w)
    : w_(w)
{
    if (w && w->isVisible()) {
        wasVisible_ = true;
        // QWidget's own hide: QDialog's would end the exec() the window runs in.
        w->QWidget::setVisible(false);
    }
}

StepAside::~StepAside()
{
    if (w_ && wasVisible_) {
        w_->QWidget::setVisible(true);
        w_->raise();
        w_->activateWindow();
    }
}
