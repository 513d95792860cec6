#pragma once
// The animated cursor of the whole program: while running, the screen cursor cycles through
// twelve frames every 100 ms. A stop takes effect at the end of the current cycle.
#include <QObject>
#include <QTimer>

#include <cstdint>

class TNTCursor : public QObject
{
    Q_OBJECT
public:
    static constexpr int FrameCount = 12;
    static constexpr int IntervalMs = 100;

    /// Registers the frames as screen cursors 1..12; the animation is stopped.
    explicit TNTCursor(QObject* parent = nullptr);
    ~TNTCursor() override;

    /// Requests the animation on (non-zero) or off (0); an off request ends after frame 12.
    void start(uint8_t on);
    bool running() const { return Timer.isActive(); }
    bool stopPending() const { return stopRequest_ != 0; }
    /// 0 (the default cursor) or the frame shown last.
    int frame() const { return frame_; }

    QTimer Timer;

public slots:
    void TimerTimer();

private:
    void DataModule2Create();
    int frame_ = 0;
    uint8_t stopRequest_ = 0;
};

/// The cursor module; created first by ProgramMain, freed by the launcher.
inline TNTCursor* NTCursor = nullptr;

/// The picture of animation frame k (1..12).
QPixmap CursorFrame(int k);
