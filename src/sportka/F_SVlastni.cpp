/*
 * Adapts the shared chosen-numbers dialog to Sportka: up to seven edits over the Sportka numbers,
 * plus a box that counts the additional number. Button2Click computes and keeps the result in
 * result_, which the clipboard command later reads, so the clipboard receives the numbers of the
 * last computation, while betting reads the edits as they stand.
 */
#include "sportka/F_SVlastni.h"

#include "common/ChosenNumbers.h"
#include "common/ClipboardFile.h"
#include "common/LottoBets.h"
#include "platform/Colors.h"
#include "platform/Prompter.h"
#include "shell/bets/BetsTab.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/TierClipboardTab.h"
#include "shell/start/SInit.h"
#include "sportka/F_NSazkaS.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace
{
constexpr int SportkaEdits = 7;
constexpr int ClipboardNumbersS = 6;

ChosenNumbersForm SportkaChosenForm()
{
    return { GameId::Sportka, SVlastniCaption, clBlack, QStringLiteral("  Zadejte 1 - 7 čísel  "), SportkaEdits,
        SportkaNumbers, 8, TSVlastni::CollapsedHeight, TSVlastni::ExpandedHeight, TSVlastni::HelpContextS };
}
} // namespace

TSVlastni::TSVlastni(QWidget* parent)
    : TChosenNumbersDialog(SportkaChosenForm(), parent)
{
    SVlastni = this;
    CheckBox1 = new QCheckBox(QStringLiteral("Včetně dodatkového"), GroupBox1);
    // The box is placed only when the base class gave GroupBox1 a grid layout; otherwise it is
    // created without a place in a layout.
    if (auto* grid = qobject_cast<QGridLayout*>(GroupBox1->layout()))
        grid->addWidget(CheckBox1, 1, 2, 1, 3);
}

TSVlastni::~TSVlastni()
{
    if (SVlastni == this)
        SVlastni = nullptr;
}

void TSVlastni::Button2Click()
{
    HourGlass busy;
    // Cleared first, so a run that ends early leaves ChosenCount at 0 instead of the previous
    // numbers.
    result_ = {};
    // Without a period there is nothing to analyse: the window closes without a message.
    ComputeChosen([](Progress& p, StatOutcome& outcome) { return PeriodDrawsS(p, outcome); },
        [this](const DrawList& days, const std::vector<int>& numbers, const PointsWeights& w) {
            // With all seven edits filled the additional number is always included, since the box
            // is ticked before it is read.
            if (numbers.size() == SportkaEdits)
                CheckBox1->setChecked(true);
            result_ = ComputeChosenNumbersStatsS(days, numbers, CheckBox1->isChecked(), w);
            return result_.lines;
        },
        QString());
    // The rows are built from result_ after ComputeChosen returned; a run cut short leaves them
    // empty.
    std::vector<QStringList> rows;
    for (const ChosenRowS& r : result_.rows)
        rows.push_back(ChosenRowTextsS(r));
    ShowChosenResult(ChosenRowTextsS(result_.together), rows, true);
}

void TSVlastni::Button3Click()
{
    LottoBetSource s;
    s.mode = LottoBetMode::OwnAnalysis;
    const QStringList texts = EditTexts();
    // Copies as many edit texts as the bet source has slots; surplus texts are dropped and missing
    // ones leave their slots untouched.
    for (int i = 0; i < texts.size() && i < static_cast<int>(s.numbers.size()); ++i)
        s.numbers[static_cast<size_t>(i)] = texts[i];
    ShowBetDialogS(s);
}

void TSVlastni::Vloitdoschrnky1Click()
{
    // The count checked against 6 is that of the last computation, not of what the edits hold now.
    if (!ChosenForClipboard(ChosenCount(), ClipboardNumbersS, OnlySixNumbersMessageS))
        return;
    // Clipboard tabs are indexed by game id; without a Sportka tab the command ends with
    // ClipboardMissingText.
    TTierClipboardTab* clip = TierClipboards[static_cast<int>(GameId::Sportka)];
    if (!clip) {
        MessageDlg(ClipboardMissingText, MsgType::Information, mbOK);
        return;
    }
    // The numbers of the computation shown, not what the edits hold since; the clipboard asks
    // where they go and keeps to its capacity.
    clip->InsertChosenRow(result_.numbers);
    // Focus returns to this window after the insertion.
    activateWindow();
}
