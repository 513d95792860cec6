#pragma once
// The Šťastných 10 draw entry form: one draw day at a time, picked in a month calendar, with its
// twenty numbers. The mode comes from ST10->Tag: 1 append, 2 correct, 3 browse.
#include "st10/DrawEntry.h"

#include <QDate>
#include <QDialog>

#include <array>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TMSOfficeCaption;

class TEditData : public QDialog
{
    Q_OBJECT
public:
    explicit TEditData(QWidget* parent = nullptr);
    ~TEditData() override;

    TMSOfficeCaption* Caption;
    QCalendarWidget* Calendar;
    QWidget* SpinButton1;
    QToolButton *SpinUp, *SpinDown;
    QLineEdit* Edit1;
    QLabel *Label4, *Label5, *Label8, *Label1;
    /// Edit2..Edit21: positions 1..20 of the draw.
    std::array<QLineEdit*, DrawSize> Edits {};
    QPushButton *Button2, *Button1;

    /// The date shown (always the calendar's date).
    QDate ShownDate;
    /// Append mode: the newest stored date at opening, then the date stored last.
    QDate LastStoredDate;
    QDate NewestAtOpening;

    /// 1 append, 2 correct, 3 browse: ST10's Tag while the form is open.
    int Mode() const;
    /// The twenty edits as numbers (0 for empty or unreadable).
    DrawNumbers ReadDrawNumbers() const;
    /// True once the form has begun to close (its close rules have run).
    bool Closing() const { return closing_; }

public slots:
    void FormCreate();
    void FormActivate();
    void CalendarChange();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void Button2Click();
    void Button1Click();
    /// The checks made when the edit of position i (0..19) loses the focus.
    void EditExit(int i);
    /// Enter in the edit of position i: the focus moves on when the edit is not empty.
    void EditEnter(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void FormClose();
    bool closing_ = false;
};

/// The draw entry form; set while it exists.
inline TEditData* EditData = nullptr;
