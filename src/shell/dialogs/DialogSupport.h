#pragma once
// Furniture shared by the dialogs that serve the open game: placement over the game window,
// the game's caption colour and texts, month names and month/year steps of the calendars,
// web links, and the common way of showing a secondary window.
#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/Prompter.h"

#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QString>

class QTableWidgetItem;
class QToolButton;
class QVBoxLayout;

/// The text of the three that belongs to the open game (Šťastných 10 when none is open).
QString PerGame(const char* st10, const char* sportka, const char* ze40);
/// Caption colour of the open game (maroon when none is open).
TColor OpenGameColour();
/// Centres w over the open game's window when w is first shown, once its layout has sized it
/// (extraHeight counts a part of w not shown yet); leaves it where it is when no game is open.
void CentreOverGame(QWidget* w, int extraHeight = 0);
/// Centres w on the open game's main window when it is first shown, as if it were already
/// grownHeight high: a window that grows after a computation grows into the centre.
void CentreOverGameGrown(QWidget* w, int grownHeight);

/// Czech month names, 1 = "Leden" .. 12 = "Prosinec".
QString MonthName(int month);
/// Next and previous month with the calendars' day clamping (February always gets day 28).
QDate NextMonthClamped(const QDate& d);
QDate PreviousMonthClamped(const QDate& d);
/// Next and previous year; 29 February becomes 28 February first.
QDate NextYearClamped(const QDate& d);
QDate PreviousYearClamped(const QDate& d);

/// A dialog with the gradient caption strip on top and a body below it.
class GameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit GameDialog(QWidget* parent = nullptr);
    TMSOfficeCaption* MSOfficeCaption1;
    QWidget* Body;
    /// The help topic F1 opens.
    int HelpContext = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

/// Creates the form into var when it is empty, runs it modally with the hourglass around the
/// creation, then frees it (its destructor empties var). Returns the modal result.
template <class Form, class... Args> int ShowModalForm(Form*& var, Args&&... args)
{
    SetScreenCursor(crHourGlass);
    if (!var)
        var = new Form(std::forward<Args>(args)...);
    SetScreenCursor(crDefault);
    const int r = RunModal(var);
    delete var;
    return r;
}

/// The up and down arrows beside a calendar.
class TSpinButton : public QWidget
{
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);
    /// Sets the size of each of the two arrow buttons (18 x 11 by default, beside a calendar's labels).
    void SetArrowSize(const QSize& size);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }
signals:
    void UpClick();
    void DownClick();

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

/// A web address shown as a link; a double click opens it.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& address, QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

/// A progress gauge, blue (or colour) on yellow, its percentage centred.
QProgressBar* MakeGauge(QWidget* parent, const QString& colour = QStringLiteral("blue"));
/// Gives a gauge the colours of MakeGauge.
void SetGaugeColour(QProgressBar* g, const QString& colour);

/// A grid cell holding a number: right-aligned text.
QTableWidgetItem* NumberCell(const QString& text);
