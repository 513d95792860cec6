#pragma once
// The own analysis window of Sportka: one to seven chosen numbers, their measures over the draw
// days of the analysis period and those of all of them drawn together in one draw, the list of
// those draws, and the numbers bet or put into the clipboard.
#include "shell/dialogs/ChosenNumbersDialog.h"
#include "sportka/SOwnAnalysis.h"

class QCheckBox;

inline const QString SVlastniCaption = QStringLiteral("Vlastní analýza jednotlivých čísel - hra Sportka");
inline const QString OnlySixNumbersMessageS = QStringLiteral("Lze vložit pouze 6 čísel do schránky !");

class TSVlastni : public TChosenNumbersDialog
{
    Q_OBJECT
public:
    explicit TSVlastni(QWidget* parent = nullptr);
    ~TSVlastni() override;

    static constexpr int CollapsedHeight = 108;
    static constexpr int ExpandedHeight = 315;
    static constexpr int HelpContextS = 240;

    QCheckBox* CheckBox1; // "Včetně dodatkového"

    /// How many numbers the last computation used; 0: none made.
    int ChosenCount() const { return static_cast<int>(result_.numbers.size()); }
    const ChosenNumbersResultS& result() const { return result_; }

public slots:
    void Button2Click() override;
    void Button3Click() override;
    void Vloitdoschrnky1Click() override;

private:
    ChosenNumbersResultS result_;
};

inline TSVlastni* SVlastni = nullptr;
