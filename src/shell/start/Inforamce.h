#pragma once
// The about box, opened from the launcher and from every game window.
#include "platform/Furniture.h"

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTimer>

/// A picture that appears with one of twelve transitions of 50 steps.
class TImageTransform : public QWidget
{
    Q_OBJECT
public:
    enum Transition {
        ttWipeLeft,
        ttWipeRight,
        ttWipeUp,
        ttWipeDown,
        ttTurnLeft,
        ttTurnRight,
        ttTurnUp,
        ttTurnDown,
        ttWipeDownRight,
        ttWipeDownLeft,
        ttWipeUpRight,
        ttWipeUpLeft,
    };
    static constexpr int TransitionCount = 12;
    static constexpr int Steps = 50;
    explicit TImageTransform(QWidget* parent = nullptr);
    void Execute(Transition t);
    Transition transition() const { return transition_; }
    int step() const { return step_; }
    QSize sizeHint() const override { return { 120, 120 }; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage pictures_[2];
    int shown_ = 0;
    Transition transition_ = ttWipeLeft;
    int step_ = Steps;
    QTimer stepper_;
};

class TInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TInfo(QWidget* parent = nullptr);
    ~TInfo() override;
    TMSOfficeCaption* MSOfficeCaption1;
    TImageTransform* ImageTransform;
    QPushButton* Button1; // "&Opustit"
    QTimer* Timer1;
    /// Number of transitions started so far.
    int TransitionsRun = 0;

public slots:
    void Timer1Timer();
    void Button1Click() { close(); }
};

inline TInfo* Info = nullptr;

/// The caption colour the about box and the file manager take from the launcher; the launcher sets it.
inline TColor LauncherCaptionColour = clMaroon;

/// Shows the about box modally (creating it when its variable is empty) and frees it.
void ShowAboutBox(QWidget* parent = nullptr);
