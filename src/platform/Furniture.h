#pragma once
// Window furniture shared by every window: the gradient caption strip, the status bar with
// numbered panels, the 3-D label, and hints (kept as written).
#include "platform/Colors.h"

#include <QLabel>
#include <QStatusBar>
#include <QWidget>

#include <vector>

/// A gradient caption strip at the top of a window; its colour shows the game.
class TMSOfficeCaption : public QWidget
{
    Q_OBJECT
public:
    explicit TMSOfficeCaption(QWidget* parent = nullptr);
    void setCaption(const QString& text);
    QString caption() const { return caption_; }
    void setColour(TColor c);
    TColor colour() const { return colour_; }
    void setTextColour(TColor c);
    TColor textColour() const { return textColour_; }
    QSize sizeHint() const override { return { 200, 22 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    TColor colour_ = clMaroon;
    TColor textColour_ = clWhite;
};

/// A status bar with numbered panels of given widths (the last one stretches).
class TStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr, std::vector<int> widths = { 500 });
    void setPanelText(int i, const QString& text);
    QString panelText(int i) const;
    int panelCount() const { return static_cast<int>(panels_.size()); }
    /// Sets a panel's text and repaints at once.
    void showNow(int i, const QString& text);

private:
    std::vector<QLabel*> panels_;
};

/// A label painted with a 3-D shadow.
class TLabelEffect : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setShadowColour(const QColor& c) { shadow_ = c; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor shadow_ = Qt::gray;
};

/// Sets w's hint as written, "@" separators included; the program's hint component (THHint)
/// decides when it is shown whether they become line breaks.
void SetHint(QWidget* w, const QString& hint);
