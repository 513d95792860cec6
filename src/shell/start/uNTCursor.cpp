/*
 * Draws the twelve frames of the busy cursor and animates them. The constructor registers each
 * frame as screen cursor 1..12, start sets or clears a stop request, and each timer tick shows the
 * next frame. A stop is honoured only when the counter wraps past 12.
 */
#include "shell/start/uNTCursor.h"

#include "platform/Cursor.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

QPixmap CursorFrame(int k)
{
    // An arrow with a small ring of twelve dots beside it; the lit dot walks round the ring.
    constexpr int size = 32;
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF arrow[] = { { 1, 1 }, { 1, 17 }, { 5, 13 }, { 8, 20 }, { 10.5, 19 }, { 7.5, 12 }, { 13, 12 } };
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow, int(std::size(arrow)));

    const QPointF centre(22.5, 22.5);
    constexpr double radius = 6.5;
    for (int i = 0; i < TNTCursor::FrameCount; ++i) {
        const double a = (i * 30.0 - 90.0) * M_PI / 180.0;
        const QPointF c = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        // Dot i is lit in frame i+1, and the three dots behind it show orange. For example, with
        // k=1, dot 0 at the top is lit, and dots 11, 10 and 9 have ages 1, 2 and 3.
        const int age = (k - 1 - i + TNTCursor::FrameCount) % TNTCursor::FrameCount; // 0 = lit now
        QColor col = age == 0 ? QColor(200, 0, 0) : age < 4 ? QColor(230, 120, 0) : QColor(120, 120, 120);
        p.setPen(QPen(Qt::black, 0.6));
        p.setBrush(col);
        const double r = age == 0 ? 2.4 : 1.7;
        p.drawEllipse(c, r, r);
    }
    return pm;
}

TNTCursor::TNTCursor(QObject* parent)
    : QObject(parent)
{
    Timer.setInterval(IntervalMs);
    connect(&Timer, &QTimer::timeout, this, &TNTCursor::TimerTimer);
    DataModule2Create();
}

TNTCursor::~TNTCursor()
{
    // A running animation has set a frame cursor, so the default cursor is put back here.
    if (Timer.isActive() && frame_ != 0)
        SetScreenCursor(crDefault);
    if (NTCursor == this)
        NTCursor = nullptr;
}

void TNTCursor::DataModule2Create()
{
    for (int k = 1; k <= FrameCount; ++k)
        RegisterScreenCursor(k, QCursor(CursorFrame(k), 1, 1));
    frame_ = 0;
}

void TNTCursor::start(uint8_t on)
{
    // start(1) during a pending stop clears the request, so the running cycle simply continues.
    stopRequest_ = on == 0 ? 1 : 0;
    if (!Timer.isActive() && on != 0)
        Timer.start();
}

void TNTCursor::TimerTimer()
{
    ++frame_;
    if (frame_ > FrameCount) {
        frame_ = 1;
        // The check sits inside the wrap, so frame 12 is always shown before the cursor returns to
        // 0.
        if (stopRequest_) {
            Timer.stop();
            frame_ = 0;
        }
    }
    SetScreenCursor(frame_);
}
