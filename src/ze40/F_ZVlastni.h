#pragma once
// The own analysis window of 5 ze 40: one to five chosen numbers, their measures over the analysis
// period and those of the set of them drawn together, the list of those draws, and the numbers bet
// or put into the clipboard.
#include "shell/dialogs/ChosenNumbersDialog.h"
#include "ze40/ZStatistics.h"

#include <functional>

inline const QString ZVlastniCaption = QStringLiteral("Vlastní analýza jednotlivých čísel - hra 5 ze 40");
inline const QString NoDrawsInPeriodMessageZ
    = QStringLiteral("V nastaveném rozmezí dní nejsou žádná losování. Analýzu nelze provést !!!");
inline const QString OnlyFiveNumbersMessageZ = QStringLiteral("Lze vložit pouze 5 čísel do schránky !");

/// Where the own analysis puts its five numbers: the game window's clipboard installs it, and
/// stores them through the clipboard's own insertion (sorted, checked for a duplicate row).
inline ChosenNumbersClipboard* Ze40ChosenNumbersClipboard = nullptr;
/// Opens the bet dialog with the texts of the five edits; installed by the bets tab.
inline std::function<void(const QStringList& numbers)> Ze40BetChosenNumbers;

/// The cells of a result row: Četnost, Nepadlo, Průměr and Rozdíl (2 decimals), Odchylka (3
/// decimals), Za sebou, Body; decimals rounded halves to even, shortest form.
QStringList ChosenRowTextsZ(const ChosenRowZ& r);

class TZVlastni : public TChosenNumbersDialog
{
    Q_OBJECT
public:
    explicit TZVlastni(QWidget* parent = nullptr);
    ~TZVlastni() override;

    static constexpr int CollapsedHeight = 108;
    static constexpr int ExpandedHeight = 280;
    static constexpr int HelpContextZ = 340;

    /// How many numbers the last computation used; 0: none made.
    int ChosenCount() const { return static_cast<int>(result_.numbers.size()); }
    const ChosenNumbersResultZ& result() const { return result_; }

public slots:
    void Button2Click() override;
    void Button3Click() override;
    void Vloitdoschrnky1Click() override;

private:
    ChosenNumbersResultZ result_;
};

inline TZVlastni* ZVlastni = nullptr;
