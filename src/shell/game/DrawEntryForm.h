#pragma once
// The draw entry form of Sportka and 5 ze 40: a calendar of the game's draw days, the numbers of
// a draw day in rows of edits, the week; append, correct or browse by the game window's Tag. The
// game gives its edits, its draw days and which edits are checked together.
#include "common/Games.h"
#include "shell/dialogs/DialogSupport.h"

#include <QDate>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class QAbstractButton;
class QCalendarWidget;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class TTable;

/// What differs between the games' forms.
struct DrawEntryShape {
    GameId game;
    int helpContext;
    /// Rows of edits with their titles (empty: no title); each row is checked on its own.
    std::vector<std::pair<QString, int>> rows;
    /// Caption of the column after a row's last edit that holds the additional number ("D"), or empty.
    QString lastColumnTitle;
    /// A spin button for years beside the month's.
    bool yearSpin = false;
    /// The draw days of an ordinary week: the day offered for the next draw.
    std::function<bool(const QDate&)> weekDrawDay;
    /// Every day a draw may fall on (the holiday moves too): a day picked in the calendar moves
    /// on to the first such day, or to the first day holding a stored draw.
    std::function<bool(const QDate&)> drawDay;
    /// The month and year steps move on to a draw day too (else they keep the stepped day).
    bool snapAfterSpin = false;
};

// The pieces of a draw entry form that every game's form uses, whatever its layout.

/// The caption of the form in a mode: "Doplňování dat", "Oprava dat" or "Prohlížení dat" before
/// the game's window title; the bare title outside the three modes.
QString DrawEntryTitle(GameId game, int mode);
/// Moves the calendar to d without its selection signal.
void SetCalendarDay(QCalendarWidget* calendar, const QDate& d);
/// Shows d as "d.M.yyyy" in the date edit, its Czech month name and its year.
void ShowEntryDate(const QDate& d, QLineEdit* date, QLabel* month, QLabel* year);
/// Enter in a filled number edit: the focus goes to the next edit, after the last one to the save
/// button when it can take it, else back to the first edit.
void FocusAfterNumberEdit(std::span<QLineEdit* const> edits, QLineEdit* from, QPushButton* save);
/// Stores a draw day in one transaction: a new row, or the row of the day (the current one when
/// stored) rewritten, with Datum and fields (the draw table's fields besides Datum).
void StoreDrawDay(
    TTable& draws, const QDate& day, bool stored, const std::vector<std::pair<QString, QVariant>>& fields);
/// Makes a double click on save one click: its second click would land on the next day that the
/// first click's save moved the form to, and refuse its empty edits.
void SaveOncePerDoubleClick(QAbstractButton* save);
/// The keys of a number edit: Enter runs enter, a typed character other than a digit beeps; keys
/// that type nothing (Tab, arrows, Esc) pass. True when the key is used up.
bool NumberEditKey(const QKeyEvent& key, const std::function<void()>& enter);

class TDrawEntryForm : public GameDialog
{
    Q_OBJECT
public:
    TDrawEntryForm(DrawEntryShape shape, QWidget* parent = nullptr);

    /// 1 append, 2 correct, 3 browse (the game window's Tag when the form was created).
    int Mode() const { return mode_; }

    QCalendarWidget* Calendar;
    QLineEdit* Edit1; // the chosen date
    QLabel *Label4, *Label5, *Label8; // month name, year, "Čísla tažená"
    TSpinButton *SpinButton1, *SpinButton2; // month, year (nullptr without the year's)
    QLineEdit* Edit16; // the week
    /// The number edits, row after row.
    std::vector<QLineEdit*> Edits;
    QPushButton *Button1, *Button2; // "&Opustit", "&Uložit čísla"

    /// The numbers of the row being checked (0 = empty or not a number).
    std::vector<uint8_t> DrawNumbers;
    QDate CurrentDate, NewestDate, SavedDate;

public slots:
    void CalendarChange();
    void SpinButton1DownClick();
    void SpinButton1UpClick();
    void SpinButton2DownClick();
    void SpinButton2UpClick();
    void Button1Click();
    /// "&Uložit čísla": stores the draw day of the working date (append or correct).
    void Button2Click();

public:
    /// Reads the edits of row r into DrawNumbers.
    void ReadRow(int r);
    /// The check made when number edit index is left.
    void EditExit(int index);
    /// The check made when the week edit is left.
    void Edit16Exit();
    /// Moves the calendar to d (stepping to a draw day, from a spin button only where the game
    /// does) and shows that day.
    void ShowDate(const QDate& d, bool fromSpin);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    /// Esc and the cancel button end the form as its close does.
    void done(int result) override;

private:
    void FormCreate();
    void FormClose();
    int rowOf(int index) const;
    void focusNext(QLineEdit* from);
    /// The day offered for the next draw after day: the first ordinary draw day following it.
    QDate nextDrawDay(const QDate& day) const;
    TTable& draws() const;

    DrawEntryShape shape_;
    int mode_ = 0;
    bool closed_ = false;
    bool stored_ = false;
};
