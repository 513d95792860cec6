#pragma once
// What the games' own analysis windows share: the number edits with their keys and checks, the
// progress of the computation, the result grid and date list shown or hidden, the bet button, and
// the chosen numbers put into the game's clipboard.
#include "common/DrawCache.h"
#include "common/Games.h"
#include "common/StatNumbers.h"
#include "common/StatRun.h"
#include "platform/Progress.h"

#include <QDialog>
#include <QPointer>

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QWindow;
class TMSOfficeCaption;

/// Where chosen numbers go when they are put into a game's clipboard. The clipboard tab installs
/// it; while none is installed the clipboard item says so.
class ChosenNumbersClipboard
{
public:
    virtual ~ChosenNumbersClipboard() = default;
    /// Rows the clipboard holds now (0 when empty).
    virtual int rowCount() const = 0;
    /// The user's clipboard capacity (Schranka).
    virtual int capacity() const = 0;
    /// Shows the clipboard-full message.
    virtual void showFull() = 0;
    /// Stores one row of numbers: replacing the clipboard's content, or after it.
    virtual void store(const std::vector<int>& numbers, bool replace) = 0;
};

inline const QString ClipboardMissingText = QStringLiteral("Schránka čísel není v této verzi programu k dispozici.");
inline const QString NoComputationText = QStringLiteral("Nelze vložit čísla do schránky bez provedení výpočtu !");
// The buttons read Ano, Ne and Storno: the question names them so.
inline const QString OverwriteClipboardQuestion = QStringLiteral(
    "Přepsat původní obsah schránky ? \rAno - přepíše se původní obsah\rNe - přidání za obsah schránky\r"
    "Storno - zrušení volby");

/// How a game's own analysis window looks.
struct ChosenNumbersForm {
    GameId game;
    QString title;
    uint32_t colour; // the caption's colour (0x00BBGGRR)
    QString groupCaption; // "  Zadejte 1 - 10 čísel  "
    int edits; // number edits, five to a row
    int maxNumber;
    int gridRows; // "Všechny" and one row per edit
    int collapsedHeight, expandedHeight; // the window's heights, the caption strip included
    int helpContext;
};

class TChosenNumbersDialog : public QDialog, public Progress
{
    Q_OBJECT
public:
    TChosenNumbersDialog(const ChosenNumbersForm& form, QWidget* parent = nullptr);

    TMSOfficeCaption* Caption;
    QGroupBox* GroupBox1;
    std::vector<QLineEdit*> Edits; // Edit2 .. in visual order
    QPushButton *Button1, *Button2, *Button3;
    QProgressBar* PB1;
    QLabel *Label1, *Label2;
    QTableWidget* StringGrid1;
    QComboBox* ComboBox1;
    QMenu* PMenu;

    /// The numbers of the edits (0 for an empty edit or no number).
    std::vector<uint8_t> ChosenNumbers;

    void ReadNumbers();
    /// Checks the numbers; a bad one beeps, clears the edit last left and focuses it. False then.
    bool CheckNumbers();
    /// The index of the first number above the game's range or repeating an earlier one.
    std::optional<int> FirstBadNumber() const;

    // Progress (the draw cache rebuild and the computation report here)
    void setActivity(const QString& text) override;
    void setMaximum(int m) override;
    void setPosition(int p) override;

public slots:
    virtual void Button2Click() = 0;
    virtual void Button3Click() = 0;
    virtual void Vloitdoschrnky1Click() = 0;
    void Button1Click();
    /// The focus to the first edit; run whenever another window of the program hands the
    /// activation back to this one (a message box or the bet dialog closed).
    void FormActivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

    /// The texts of the edits.
    QStringList EditTexts() const;
    /// Fills the grid: "Všechny" and the row of each computed number ("číslo " + its edit's text),
    /// each with its seven cells; the other rows emptied.
    void FillResultGrid(const QStringList& together, const std::vector<QStringList>& rows);
    /// Shows or hides the grid and the date list, at the form's heights.
    void SetExpanded(bool expanded);
    /// The window's height collapsed or with the grid shown.
    int HeightFor(bool expanded) const;
    /// The end of a computation: the gauge hidden, the activity emptied.
    void EndProgress();
    /// Asks where a computed row of numbers goes in clipboard: true to replace its content, false
    /// to append, nothing when the clipboard is missing or full (told) or the user cancelled.
    std::optional<bool> ClipboardPlace(ChosenNumbersClipboard* clipboard);
    /// Whether the bet button may be used: something computed, a bet installed, and a player
    /// other than "Počítač" chosen in the game window.
    bool MayBet(bool computed, bool betInstalled) const;

    /// The period's draws of the game, or nothing (NotRun: no period or draws).
    using PeriodDrawsOf = std::function<std::optional<DrawList>(Progress& progress, StatOutcome& outcome)>;
    /// The computation on the period's draws of the checked numbers; returns the date list's lines.
    using ChosenComputation
        = std::function<QStringList(const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& w)>;
    /// "&Výpočet": the leading numbers of the edits, checked on this path too (a bad one beeps and
    /// nothing is computed), computed over the period's draws with the progress shown, and the
    /// date list filled. Then, numbers or none, a game without draws in its period or without
    /// period closes the window (ClosesWithoutPeriod). Returns whether the computation ran.
    bool ComputeChosen(const PeriodDrawsOf& draws, const ChosenComputation& compute, const QString& noDrawsMessage);
    /// When the game's settings give no draws in the period or no period, the window closes once
    /// the handler ends, after noDrawsMessage when one is given; true then.
    bool ClosesWithoutPeriod(const QString& noDrawsMessage);
    /// Shows the result rows (none: the window collapses) and enables the bet button.
    void ShowChosenResult(const QStringList& together, const std::vector<QStringList>& rows, bool betInstalled);
    /// Whether a computation of exactly `needed` numbers is shown; otherwise tells which is missing.
    bool ChosenForClipboard(int computed, int needed, const QString& onlyMessage);

    const ChosenNumbersForm Form;

private:
    void editExit(int index);
    void focusWindowChanged(QWindow* now);
    int lastLeft_ = -1;
    QPointer<QWindow> lastFocusWindow_;
};
