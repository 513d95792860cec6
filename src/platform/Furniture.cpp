/*
 * Lays out and paints the furniture widgets: a caption strip that fills itself with a horizontal
 * gradient and draws its caption in bold, a status bar that builds one sunken label per given
 * width, and a label drawn twice to give it a shadow. The caption's setters store the value and
 * call update(), so the repaint waits for the event loop. showNow repaints its panel at once
 * instead.
 */
#include "platform/Furniture.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

TMSOfficeCaption::TMSOfficeCaption(QWidget* parent)
    : QWidget(parent)
{
    // The fixed 22 pixels match the height sizeHint reports, so layouts never stretch the strip
    // vertically.
    setFixedHeight(22);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TMSOfficeCaption::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void TMSOfficeCaption::setColour(TColor c)
{
    colour_ = c;
    update();
}

void TMSOfficeCaption::setTextColour(TColor c)
{
    textColour_ = c;
    update();
}

void TMSOfficeCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, ToQColor(colour_));
    // Blend towards white rather than lighter(): black has no lighter shade.
    const QColor c = ToQColor(colour_);
    // Each channel moves three quarters of the way to 255: a colour of (128,0,0) fades to
    // (223,191,191) at the right edge.
    g.setColorAt(1, QColor((c.red() + 3 * 255) / 4, (c.green() + 3 * 255) / 4, (c.blue() + 3 * 255) / 4));
    p.fillRect(rect(), g);
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(ToQColor(textColour_));
    // The 6-pixel inset on each side keeps the text off the strip's edges.
    p.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
}

TStatusBar::TStatusBar(QWidget* parent, std::vector<int> widths)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (size_t i = 0; i < widths.size(); ++i) {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // Only the last panel stretches, with factor 1, and its minimum width is its given width
        // capped at 50: the default {500} gives one panel that fills the bar and never shrinks
        // below 50.
        const bool last = i + 1 == widths.size();
        if (!last)
            l->setFixedWidth(widths[i]);
        else
            l->setMinimumWidth(std::min(widths[i], 50));
        addWidget(l, last ? 1 : 0);
        panels_.push_back(l);
    }
}

void TStatusBar::setPanelText(int i, const QString& text)
{
    // An index out of range is ignored, with no exception.
    if (i >= 0 && i < panelCount())
        panels_[static_cast<size_t>(i)]->setText(text);
}

QString TStatusBar::panelText(int i) const
{
    return (i >= 0 && i < panelCount()) ? panels_[static_cast<size_t>(i)]->text() : QString();
}

void TStatusBar::showNow(int i, const QString& text)
{
    setPanelText(i, text);
    // repaint() paints synchronously, so the text shows even while the caller keeps the event loop
    // busy.
    if (i >= 0 && i < panelCount())
        panels_[static_cast<size_t>(i)]->repaint();
}

void TLabelEffect::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(font());
    const QRect r = contentsRect();
    p.setPen(shadow_);
    // The shadow goes first, shifted 2 pixels right and down, and the text in the foreground
    // colour is painted over it.
    p.drawText(r.translated(2, 2), static_cast<int>(alignment()), text());
    p.setPen(palette().color(foregroundRole()));
    p.drawText(r, static_cast<int>(alignment()), text());
}

void SetHint(QWidget* w, const QString& hint)
{
    w->setToolTip(hint);
}
