#pragma once
// The Sportka draw entry form: a calendar of draw days, the two draws of a draw day with their
// additional numbers, the draw week; append, correct or browse, by the game window's Tag.
#include "shell/DialogSupport.h"

#include <QDate>

#include <array>
#include <cstdint>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

class TSEData : public GameDialog
{
    Q_OBJECT
public:
    explicit TSEData(QWidget* parent = nullptr);
    ~TSEData() override;

    /// 1 append, 2 correct, 3 browse (the game window's Tag when the form was created).
    int Mode() const { return mode_; }

    QCalendarWidget* Calendar;
    QLineEdit* Edit1; // the chosen date
    QLabel *Label4, *Label5, *Label8; // month name, year, "Čísla tažená"
    TSpinButton *SpinButton1, *SpinButton2; // month, year
    QLineEdit* Edit16; // the week
    /// Edit2..Edit8 (draw I and its additional number), Edit9..Edit15 (draw II), at index 0..13.
    std::array<QLineEdit*, 14> Edits {};
    QPushButton *Button1, *Button2;

    /// Positions 1..7 of the draw being checked (index 0..6): six numbers and the additional one.
    std::array<uint8_t, 7> DrawNumbers {};
    QDate CurrentDate, NewestDate, SavedDate;

public slots:
    void CalendarChange();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    void Button1Click();
    void Button2Click();

public:
    void ReadDrawINumbers();
    void ReadDrawIINumbers();
    /// The check made when number edit index (0..13) is left.
    void EditExit(int index);
    /// The check made when the week edit is left.
    void Edit16Exit();
    /// Moves the calendar to d (stepping to a draw day unless fromSpin) and shows that day.
    void ShowDate(const QDate& d, bool fromSpin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void FormClose();
    void readDraw(int first);
    bool checkDraw(int first);
    void focusNext(QLineEdit* from);

    int mode_ = 0;
    bool closed_ = false;
};

/// The draw entry form while it is open.
inline TSEData* SEData = nullptr;
