#pragma once
// A chart picture inside a horizontally scrolling box: the picture is drawn at its own pixel
// size, or stretched to a narrower range ("Zarovnat"); mouse moves report picture coordinates.
#include <QImage>
#include <QScrollArea>
#include <QWidget>

class ChartView : public QWidget
{
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);
    void setPicture(const QImage& image);
    const QImage& picture() const { return picture_; }

signals:
    /// The mouse moved over the picture; x and y are picture pixels.
    void mouseMovedAt(int x, int y);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage picture_;
};

/// The scroll box that holds a chart picture; its range is the picture's laid-out width.
class ChartBox : public QScrollArea
{
    Q_OBJECT
public:
    ChartBox(int boxWidth, int pictureHeight, QWidget* parent = nullptr);
    ChartView* view() const { return view_; }
    /// The horizontal range: the picture's width in the box (950 full, smaller to fit the box).
    void setRange(int range);
    int range() const { return range_; }
    int position() const;
    void setPosition(int x);

private:
    ChartView* view_;
    int range_ = 950;
};
