#pragma once
// Placing windows and letting a modal window step aside.
#include <QPointer>
#include <QWidget>

#include <functional>

/// Calls place(w) when w is first shown, once its layout has given it its size (at once when w is
/// visible already). A placement made in the constructor would use the size w has before its
/// layout ran.
void PlaceWhenShown(QWidget* w, std::function<void(QWidget*)> place);

/// Moves w so that its centre (with extraHeight counted below it) is the centre of area.
void CentreOn(QWidget* w, const QRect& area, int extraHeight = 0);

/// Hides a window while this object lives and shows it again after, without ending a modal run
/// the window is in (hiding a QDialog the usual way ends its exec()).
class StepAside
{
public:
    explicit StepAside(QWidget* w);
    ~StepAside();
    StepAside(const StepAside&) = delete;
    StepAside& operator=(const StepAside&) = delete;

private:
    QPointer<QWidget> w_;
    bool wasVisible_ = false;
};
