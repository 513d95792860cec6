#pragma once
// The input view of the stored-systems windows of every game: the list of the game's systems, each
// item standing for its record, the chosen system's figures, the player's numbers typed into one
// edit per position (or drawn at random, or loaded from a saved set) and checked as they are left,
// and the saving of the numbers as a named set. The games' windows add their results view.
#include "common/Games.h"
#include "common/StatRun.h"
#include "common/StoredSystem.h"
#include "platform/Progress.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/systems/F_UlozSRoz.h"

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class TTable;

inline const QString StoredSystemResultCaption = QStringLiteral("Výsledek rozpisu: ");
inline const QString StoredSystemSaveErrorText = QStringLiteral(" Chyba při pokusu uložit rozpis do databáze !!!\r");
inline const QString StoredSystemBlankNameText
    = QStringLiteral("Název ukládaného schématu nesmí obsahovat pouze mezery, čísla nebyla uložena !!!");
inline const QString StoredSystemNoDrawsText = NoDrawsInPeriodText + QStringLiteral(", rozpis nelze vyhodnotit !!!");
inline const QString StoredSystemCacheText = QStringLiteral("Data losování nelze načíst, rozpis nelze vyhodnotit !!!");
inline const QString StoredSystemInsertText = QStringLiteral("Vkládání rozpisu do schránky ...");

/// What the games' input views differ in.
struct SystemInputLayout {
    GameId game;
    int editsPerRow; // 20, 14
    int alwaysShown; // edits shown whatever the system takes: 0, 6, 5
    int bankerEdits; // the first edits that turn red for the bankers: 9, 5, 4
    int setType; // `Typ` of the game's saved number sets: 4, 2, 3
    SavedSetsCaller caller;
    const char* caption; // "Databáze rozpisů - hra Sportka"
    int inputHelp;
    const char* bankersLabel; // "z toho tutovek"
    const char* extraLabel; // the fourth figure: "Čísel ve sloupci", "Cena"
};

class TSystemNumbersDialog : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TSystemNumbersDialog(const SystemInputLayout& input, QWidget* parent = nullptr);
    ~TSystemNumbersDialog() override;

    const SystemInputLayout& Input;

    // Fields
    /// The player's numbers by position (code); 0 = empty. One entry per number of the game.
    std::vector<uint8_t> PlayerNumbers;
    int32_t SystemSazenek = 0, SystemPc = 0, SystemPcT = 0;
    int32_t LastEditedPosition = 0; // 1.., 0 before any edit was left with a value
    int32_t EnterPressed = 0;
    /// The list's systems: item i stands for the record Systems[i].
    std::vector<StoredSystemEntry> Systems;

    // Controls of the input view
    QWidget* InputPanel;
    QLabel *Label2, *Label1, *Label8, *Label7, *Label22, *Label20, *Label5;
    QComboBox* ComboBox1;
    QLineEdit *DBEdit1, *DBEdit3, *DBEdit4;
    QLineEdit* ExtraEdit; // the fourth figure
    QPlainTextEdit* DBMemo1;
    std::vector<QLineEdit*> Edits; // Edit1 ..
    QPushButton *Button2, *Button3, *Button4, *Button1;
    // Progress
    QGroupBox* GroupBox1;
    QLabel* Label3;
    QProgressBar* PB1;
    /// The results view, filled by the game's window; hidden until a computation shows it.
    QGroupBox* GroupBox2;
    /// The "Filtr" mark of the results (set by the game's window); a double click shows all.
    QLabel* Label9 = nullptr;

    void FillSystemList();
    void ShowNumberFields();
    void ReadSystemNumbers();
    /// Whether the results view is shown.
    bool ResultsShown() const;
    /// The system list's text.
    QString SystemName() const;

    // Progress
    void setMaximum(int m) override;
    void setPosition(int p) override;
    void setActivity(const QString& text) override;

public slots:
    void ComboBox1Change();
    void Button1Click();
    void Button3Click();
    void Button3Enter();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Edit1DblClick();
    void Edit2DblClick();
    void Edit3DblClick();

protected:
    /// Fills the list, filters the saved sets to the game's and chooses the first system; the
    /// game's window runs it once it is complete.
    void FormCreate();
    /// The chosen record's figures beyond the shared ones.
    virtual void SystemChosen(const TTable& record) { (void)record; }
    /// The results list with every result again (the "Filtr" mark double-clicked).
    virtual void ShowAllResults() { }
    /// Moves the systems table to the chosen system's record; false when none is there.
    bool CurrentSystem();
    /// Hides the results and shows the input view with its caption and help.
    void ShowInput();
    /// Sizes the window to the view shown and centres it on the game window.
    void FitOverGame();

public:
    /// Where the progress box stands over the view shown, from the top of the window's body.
    static constexpr int ProgressBoxTop = 219;
    /// Shows the progress box over the view, at ProgressBoxTop (higher when the body is too low
    /// for it there); the window keeps its size.
    void ShowProgress();
    void HideProgress();

protected:
    /// The game's data sets.
    const GameDataSets& DataSets() const;
    /// Whether the game's draw table holds any draw, whatever its filter.
    bool DrawTableHoldsDraws() const;
    /// Says why the period's draws could not be scored: the cache cannot be read, or the period
    /// holds no draw. A rebuild over a draw table without a draw has said so itself, so then
    /// nothing more is shown. hadDraws: DrawTableHoldsDraws() before the draws were read.
    void ReportNothingScored(StatOutcome outcome, bool hadDraws);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;
    /// Esc acts as "Opustit" of the input view: back from the results, else closing.
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildInput();
    void placeProgress();
    void editExit(int k);
    void randomFill(bool overwrite);
    void filterSavedSets();
};
