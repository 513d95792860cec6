#pragma once
// What the bet dialogs of the games share: the date panel with its calendar, the player list of a
// dialog that bets for a chosen player, the number edit left by the user, the random pick and the
// booking with its refusals told to the user.
#include "common/Bets.h"

#include "platform/Errors.h"
#include "shell/dialogs/DialogSupport.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QPushButton>
#include <QString>

#include <array>

#include <optional>
#include <vector>

class QGridLayout;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QWidget;
class TBetsTab;

/// The controls every bet dialog has, each group in a layout of its own that the dialog places.
/// The dialogs inherit them, so that they carry their names.
struct BetDialogControls {
    // Date
    QLineEdit* Edit1 = nullptr; // the bet date, red bold, read-only
    QLabel* Label4 = nullptr; // month name
    QLabel* Label5 = nullptr; // year
    TSpinButton* SpinButton1 = nullptr;
    QCalendarWidget* Calendar = nullptr;
    QLayout* datePanel = nullptr;
    // Player
    TLabelEffect* Label6 = nullptr; // mode title, a 3-D label, hidden
    QComboBox* ComboBox2 = nullptr; // player, hidden
    QLayout* playerRow = nullptr;
    // Numbers
    QLabel* Label3 = nullptr; // "Vsadit čísla"
    QPushButton* Button3 = nullptr; // "&Náhodně"
    QLayout* numbersHead = nullptr;
    std::vector<QLineEdit*> numberEdits; // in position order
    QLayout* numbersGrid = nullptr;
    // Fund, draw days, save
    QCheckBox* CheckBox1 = nullptr; // "Použít fiktivní fond"
    QGroupBox* GroupBox1 = nullptr; // "Losování 1"
    std::array<QCheckBox*, 4> DrawDayBoxes {}; // "1" (ticked), "2", "3", "6"
    QPushButton *Button1 = nullptr, *Button2 = nullptr; // "&Uložit", "&Opustit"
};
/// Builds them into body: editNames numbers the edits ("Edit" + number) in position order,
/// perRow of them in a row; filter watches the edits and the fund box.
BetDialogControls BuildBetDialogControls(
    QWidget* body, QObject* filter, const std::vector<int>& editNames, int perRow, const QString& label6);

/// What the games' bet dialogs do alike: the shared controls laid out, the date panel's handlers,
/// the number edits' keys and leaving, the first showing and the closing. A game gives its
/// numbers, price, dates and saving through the hooks.
class TBetDialog : public GameDialog, public BetDialogControls
{
    Q_OBJECT
public:
    explicit TBetDialog(QWidget* parent = nullptr);

    /// The caption bar's text.
    QString CaptionText() const;
    /// The dialog closes, whichever way: the closing step runs.
    void done(int result) override;

public slots:
    void CalendarChange();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    /// False (beep, the edit left emptied and focused) when two numbers clash or one is out of range.
    virtual bool CheckBetNumbers(int leftEdit) = 0;
    virtual void ShowPrice() = 0;

protected:
    struct ChosenBetDate {
        QDate date;
        /// A past date books on the fictive fund only.
        bool past = false;
    };
    /// The bet date the calendar's choice stands for; the game may move the calendar to it.
    virtual ChosenBetDate chooseBetDate(const QDate& chosen) = 0;
    /// Reads the number edits into the game's fields.
    virtual void readNumbers() = 0;
    /// Enter or a typed key in number edit i; true when the key is consumed.
    virtual bool editKey(int i, QKeyEvent* k) = 0;
    /// Where Enter in a control other than a number edit moves the focus; null for nowhere.
    virtual QWidget* nextOnEnter(QObject* watched) const = 0;
    /// The first showing places the focus.
    virtual void firstShown() = 0;
    virtual bool ownAnalysis() const = 0;
    virtual TBetsTab* betsTab() const = 0;

    /// Builds the shared controls into Body (see BuildBetDialogControls).
    void buildControls(const std::vector<int>& editNames, int perRow, const QString& label6);
    /// Lays the controls out in three columns: the date panel; the player, numbers and fund
    /// (aboveFund and belowFund around the fund box); the draw days, besideDays and the buttons.
    /// The buttons stand side by side or one above the other. The dialog opens with a body of
    /// designedBody, grown where its texts need more.
    void layOut(QWidget* aboveFund, QLayout* belowFund, QWidget* besideDays, Qt::Orientation buttons,
        const QSize& designedBody);
    /// Shows drawn numbers in the edits, the others emptied.
    void showDrawnNumbers(const std::vector<int>& drawn);
    /// A save starts by narrowing the tab's bets to its player, also when it is then refused.
    void filterBetsToPlayer();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void editExit(int i);
    bool shown_ = false;
    bool busy_ = false;
    QSize designedBody_;
};
/// The tight margins and spacing of the check boxes and radio buttons in a bet dialog's group.
void CompactBoxLayout(QGridLayout* g);
/// Keeps a group wide enough for the longest title its counts give it.
void FitBoxToTitle(QGroupBox* box, const QString& longestTitle);
/// The draw days of the ticked boxes "1", "2", "3", "6"; 1 when none is ticked.
int64_t TickedBetDrawDays(const std::array<QCheckBox*, 4>& boxes);
/// Moves the calendar a month on or back with the calendars' day clamping.
void StepBetMonth(QCalendarWidget* calendar, bool forward);
/// A number edit refused: a beep, the edit emptied and focused.
void RefuseNumberEdit(QLineEdit* e);
/// The dialog closes: the own analysis refreshes the tab's player; the game window's mode ends.
void BetDialogClosed(bool ownAnalysis, TBetsTab* tab);

/// Connects the shared controls of a bet dialog to its handlers.
template <class Dialog> void ConnectBetDialog(Dialog* d)
{
    QObject::connect(d->Calendar, &QCalendarWidget::selectionChanged, d, &Dialog::CalendarChange);
    QObject::connect(d->SpinButton1, &TSpinButton::UpClick, d, &Dialog::SpinButton1UpClick);
    QObject::connect(d->SpinButton1, &TSpinButton::DownClick, d, &Dialog::SpinButton1DownClick);
    QObject::connect(d->ComboBox2, &QComboBox::activated, d, &Dialog::ComboBox2Change);
    QObject::connect(d->Button1, &QPushButton::clicked, d, [d] { Guarded([d] { d->Button1Click(); }); });
    QObject::connect(d->Button2, &QPushButton::clicked, d, &QDialog::reject);
    QObject::connect(d->Button3, &QPushButton::clicked, d, &Dialog::Button3Click);
    for (QCheckBox* b : d->DrawDayBoxes)
        QObject::connect(b, &QCheckBox::clicked, d, &Dialog::UpdateDrawDays);
}

/// Shows d in the date panel: "d.M.yyyy" in Edit1, the month name, the year and the calendar's page.
void ShowBetDate(const BetDialogControls& c, const QDate& d);

/// Fills combo with the Sázky tab's players and chooses the tab's player.
void CopyBetPlayers(const TBetsTab* tab, QComboBox* combo);
/// The player chosen in combo: the tab follows it when the player exists; otherwise a beep and
/// "Pozor: Hráč … nenalezen !!!". save is enabled for an existing player other than "Počítač".
bool ChooseBetPlayer(QComboBox* combo, TTable& players, TBetsTab* tab, QPushButton* save);

/// The user left a number edit: "0" and "00" are cleared and the edit keeps the focus; other
/// text is checked. Returns whether the text is to be checked.
bool NumberEditLeft(QLineEdit* e);

/// Asks how many random numbers to pick; a count from least to most gives them ascending, of
/// 1..maxNumber. Nothing for a cancel; an empty list for an answer that is no number or out of range;
/// cancelled is set for a cancel or an answer that is no number.
std::vector<int> AskRandomNumbers(const QString& prompt, int least, int most, int maxNumber, bool& cancelled);

enum class BookingOutcome {
    Booked,
    Refused, // the player gone or the price over the fund: nothing written
    Failed, // the tables failed: nothing written
};
/// Books and tells the user why not: a failure of the tables, a player gone, a price over the
/// fund (focusing focusOnRefusal).
BookingOutcome BookAndReport(TTable& players, TTable& bets, const Booking& booking, QWidget* focusOnRefusal);

inline const QString BetPlayerMissingText
    = QStringLiteral("Pozor: Hráč %1 nenalezen !!!\r                  Nelze vsadit !!!");
inline const QString CashOverBalanceText = QStringLiteral("Sázka nesmí být vyšší než stav hotovosti v Kč !!!");
inline const QString FictiveOverBalanceText
    = QStringLiteral("Sázka nesmí být vyšší než stav fiktivního fondu v  Kč !!!");
