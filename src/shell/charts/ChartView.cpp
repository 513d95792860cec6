/*
 * Shows a chart image in a widget that the scroll box sizes: ChartBox sets the view's minimum
 * width to its range, the view paints the image stretched over its whole rect, and mouse positions
 * are scaled back into image pixels before mouseMovedAt is emitted.
 */
#include "shell/charts/ChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

ChartView::ChartView(QWidget* parent)
    : QWidget(parent)
{
    // Needed so move events arrive with no button held, which the readouts depend on.
    setMouseTracking(true);
}

void ChartView::setPicture(const QImage& image)
{
    picture_ = image;
    update();
}

void ChartView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.isNull())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, width() != picture_.width());
    p.drawImage(rect(), picture_);
}

void ChartView::mouseMoveEvent(QMouseEvent* e)
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QPoint at = e->position().toPoint();
    // Example: a view 460 wide showing a 950-wide picture turns x 230 into 475; the integer
    // division truncates.
    emit mouseMovedAt(at.x() * picture_.width() / width(), at.y() * picture_.height() / height());
}

ChartBox::ChartBox(int boxWidth, int pictureHeight, QWidget* parent)
    : QScrollArea(parent)
    , view_(new ChartView)
{
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::StyledPanel);
    view_->setFixedHeight(pictureHeight);
    setWidget(view_);
    setFixedSize(boxWidth, pictureHeight + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth());
    setRange(950);
}

void ChartBox::setRange(int range)
{
    range_ = range;
    view_->setMinimumWidth(range);
}

int ChartBox::position() const
{
    return horizontalScrollBar()->value();
}

void ChartBox::setPosition(int x)
{
    horizontalScrollBar()->setValue(x);
}
