/*
 * Runs the Šťastných 10 own-analysis dialog on the shared chosen-numbers dialog. Button2Click
 * checks the typed numbers, analyses them over the period's draws and keeps the result in
 * analysis_, which fillGrid, the bet button and the clipboard item then read. ChosenCount is
 * nonzero only after an analysis, so the expanded view and the clipboard depend on a computation
 * having been made.
 */
#include "st10/F_Vlastni.h"

#include "platform/Colors.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"
#include "st10/F_Global.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace
{
const QString ComputingText = QStringLiteral("výpočet statistiky vybraných čísel ...");

ChosenNumbersForm St10ChosenForm()
{
    return { GameId::St10, QStringLiteral("Vlastní analýza jednotlivých čísel - hra Šťastných 10"), clMaroon,
        QStringLiteral("  Zadejte 1 - 10 čísel  "), 10, 80, 11, TVlastni::CollapsedHeight, TVlastni::ExpandedHeight,
        TVlastni::HelpContext };
}
} // namespace

TVlastni::TVlastni(QWidget* parent)
    : TChosenNumbersDialog(St10ChosenForm(), parent)
{
}

TVlastni::~TVlastni()
{
    if (Vlastni == this)
        Vlastni = nullptr;
}

void TVlastni::Button2Click()
{
    HourGlass busy;
    // Cleared first so that an early return leaves no earlier result on show.
    analysis_ = {};
    // The computation checks the numbers itself: Alt+V runs it without leaving the edit.
    ReadNumbers();
    // The first bad edit is emptied and the numbers re-read so the form holds only valid ones, and
    // the view with the reset result collapses.
    if (const auto bad = FirstBadNumber()) {
        Beep();
        Edits[size_t(*bad)]->clear();
        Edits[size_t(*bad)]->setFocus();
        ReadNumbers();
        SetExpanded(false);
        Button3->setEnabled(false);
        return;
    }
    const std::vector<int> numbers = ChosenNumbersOf(EditTexts());
    if (!numbers.empty() && Settings) {
        StatOutcome outcome;
        const std::optional<DrawList> draws = PeriodDraws(*this, outcome);
        // A failed period read becomes an error only when the draw data file cannot be opened.
        if (outcome == StatOutcome::Failed && !QFile(ProgramFile(DrawDataFile)).open(QIODevice::ReadOnly))
            throw InOutError(QStringLiteral("Soubor %1 nelze otevřít").arg(DrawDataFile));
        if (draws) {
            // The progress spans the number of draws in the period and jumps to its end once the
            // analysis returns.
            setMaximum(static_cast<int>(draws->size()));
            setActivity(ComputingText);
            ComboBox1->clear();
            const PointsWeights w { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
            analysis_ = AnalyseChosenNumbers(*draws, numbers, w);
            setPosition(static_cast<int>(draws->size()));
            ComboBox1->addItems(analysis_.togetherLines);
            ComboBox1->setCurrentIndex(0);
        }
        EndProgress();
    }
    ClosesWithoutPeriod(QString());
    fillGrid();
    // Without draws analysis_ stays empty, so ChosenCount is 0 and the view stays collapsed.
    const bool shown = ChosenCount() > 0;
    SetExpanded(shown);
    Button3->setEnabled(MayBet(shown, static_cast<bool>(St10BetChosenNumbers)));
}

void TVlastni::fillGrid()
{
    std::vector<QStringList> rows;
    for (const ChosenRow& r : analysis_.rows)
        rows.push_back(ChosenRowTexts(r));
    // The together row goes first, then one row per chosen number.
    FillResultGrid(ChosenRowTexts(analysis_.together), rows);
}

void TVlastni::Button3Click()
{
    if (St10BetChosenNumbers)
        St10BetChosenNumbers(EditTexts());
}

void TVlastni::Vloitdoschrnky1Click()
{
    if (ChosenCount() == 0) {
        MessageDlg(NoComputationText, MsgType::Warning, mbOK);
        return;
    }
    // The numbers of the computation shown, not what the edits hold since.
    if (const auto replace = ClipboardPlace(St10ChosenNumbersClipboard))
        St10ChosenNumbersClipboard->store(analysis_.numbers, *replace);
}

void ShowVlastni()
{
    RunWindowModally(Vlastni, GameWindowWidget());
}
