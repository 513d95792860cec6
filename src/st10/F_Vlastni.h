#pragma once
// The own analysis window: one to ten chosen numbers, their measures over the analysis period
// and those of all of them drawn together, the list of those draws, and the numbers put into the
// clipboard or bet.
#include "shell/dialogs/ChosenNumbersDialog.h"
#include "st10/OwnAnalysis.h"

#include <functional>

inline ChosenNumbersClipboard* St10ChosenNumbersClipboard = nullptr;

/// Opens the bet dialog with the chosen numbers; installed by the bets tab.
inline std::function<void(const QStringList& numbers)> St10BetChosenNumbers;

class TVlastni : public TChosenNumbersDialog
{
    Q_OBJECT
public:
    explicit TVlastni(QWidget* parent = nullptr);
    ~TVlastni() override;

    static constexpr int CollapsedHeight = 109;
    static constexpr int ExpandedHeight = 352;
    static constexpr int HelpContext = 140;

    /// How many numbers the last computation used; 0: none made.
    int ChosenCount() const { return static_cast<int>(analysis_.numbers.size()); }
    const ChosenAnalysis& analysis() const { return analysis_; }

public slots:
    void Button2Click() override;
    void Button3Click() override;
    void Vloitdoschrnky1Click() override;

private:
    void fillGrid();
    ChosenAnalysis analysis_;
};

inline TVlastni* Vlastni = nullptr;

/// Opens the own analysis window modally and frees it when closed.
void ShowVlastni();
