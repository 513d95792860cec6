#pragma once
// The own analysis window of 5 ze 40: one to five chosen numbers, their measures over the analysis
// period and those of the set of them drawn together, the list of those draws, and the numbers bet
// or put into the clipboard.
#include "platform/Progress.h"
#include "shell/DialogSupport.h"
#include "ze40/ZStatistics.h"

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QTableWidget;

inline const QString ZVlastniCaption = QStringLiteral("Vlastní analýza jednotlivých čísel - hra 5 ze 40");
inline const QString NoDrawsInPeriodMessageZ
    = QStringLiteral("V nastaveném rozmezí dní nejsou žádná losování. Analýzu nelze provést !!!");
inline const QString OnlyFiveNumbersMessageZ = QStringLiteral("Lze vložit pouze 5 čísel do schránky !");

/// Where the own analysis puts its five numbers: the game window's clipboard installs it.
struct ChosenRowClipboardZ {
    std::function<int()> rowCount; // rows the clipboard holds (0 when empty)
    std::function<int()> capacity; // Schranka
    std::function<void()> showFull; // the clipboard-full message
    /// Inserts the numbers through the clipboard's own insertion (sorted, checked for a duplicate
    /// row), replacing the clipboard's rows or after them; false when nothing was put in.
    std::function<bool(const std::vector<int>& numbers, bool replace)> insert;
};
inline ChosenRowClipboardZ Ze40ChosenRowClipboard;
/// Opens the bet dialog with the texts of the five edits; installed by the bets tab.
inline std::function<void(const QStringList& numbers)> Ze40BetChosenNumbers;

/// The cells of a result row: Četnost, Nepadlo, Průměr and Rozdíl (2 decimals), Odchylka (3
/// decimals), Za sebou, Body; decimals rounded halves to even, shortest form.
QStringList ChosenRowTextsZ(const ChosenRowZ& r);

class TZVlastni : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit TZVlastni(QWidget* parent = nullptr);
    ~TZVlastni() override;

    static constexpr int CollapsedHeight = 108;
    static constexpr int ExpandedHeight = 280;
    static constexpr int HelpContextZ = 340;

    QGroupBox* GroupBox1;
    std::array<QLineEdit*, 5> Edits; // Edit2 .. Edit6
    QPushButton *Button1, *Button2, *Button3;
    QProgressBar* PB1;
    QLabel *Label1, *Label2;
    QTableWidget* StringGrid1;
    QComboBox* ComboBox1;
    QMenu* PMenu;

    /// The numbers of the five edits (0 for an empty edit or no number).
    std::array<uint8_t, 5> ChosenNumbers {};
    /// How many numbers the last computation used; 0: none made.
    int ChosenCount() const { return static_cast<int>(result_.numbers.size()); }
    const ChosenNumbersResultZ& result() const { return result_; }

    void ReadNumbers();
    /// Checks the numbers; a bad one beeps, clears the edit last left and focuses it. False then.
    bool CheckNumbers();

    // Progress: the cache rebuild and the computation report here.
    void setActivity(const QString& text) override;
    void setMaximum(int m) override;
    void setPosition(int p) override;

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Vloitdoschrnky1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;

private:
    void editExit(int index);
    void fillGrid();
    void setExpanded(bool expanded);

    int lastLeft_ = -1;
    ChosenNumbersResultZ result_;
};

inline TZVlastni* ZVlastni = nullptr;
