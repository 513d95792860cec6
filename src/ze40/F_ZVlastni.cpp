/*
 * Sets up the shared chosen-numbers dialog for 5 ze 40 and supplies its computation. Button2Click
 * reads the period's draws, computes the measures of the chosen numbers and keeps the result. The
 * clipboard command later stores the numbers of that result, and the bet button passes the edits'
 * texts to the handler the bets tab installs.
 */
#include "ze40/F_ZVlastni.h"

#include "common/Combinations.h"
#include "platform/Colors.h"
#include "platform/Prompter.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{

ChosenNumbersForm Ze40ChosenForm()
{
    return { GameId::Ze40, ZVlastniCaption, clNavy, QStringLiteral("  Zadejte 1 - 5 čísel  "), Ze40PerDraw, Ze40Numbers,
        6, TZVlastni::CollapsedHeight, TZVlastni::ExpandedHeight, TZVlastni::HelpContextZ };
}
} // namespace

QStringList ChosenRowTextsZ(const ChosenRowZ& r)
{
    return ChosenMeasuresTexts(r);
}

TZVlastni::TZVlastni(QWidget* parent)
    : TChosenNumbersDialog(Ze40ChosenForm(), parent)
{
    ZVlastni = this;
}

TZVlastni::~TZVlastni()
{
    if (ZVlastni == this)
        ZVlastni = nullptr;
}

void TZVlastni::Button2Click()
{
    HourGlass busy;
    // Cleared first, so when no draws are found ChosenCount is 0 rather than the previous
    // computation's count.
    result_ = {};
    ComputeChosen([](Progress& p, StatOutcome& outcome) { return StatPeriodDrawsZ(p, outcome); },
        [this](const DrawList& draws, const std::vector<int>& numbers, const PointsWeights& w) {
            result_ = ComputeChosenNumbersStatsZ(draws, numbers, w);
            return result_.lines;
        },
        NoDrawsInPeriodMessageZ);
    std::vector<QStringList> rows;
    for (const ChosenRowZ& r : result_.rows)
        rows.push_back(ChosenRowTextsZ(r));
    // The last argument tells whether the bets tab has installed a bet handler.
    ShowChosenResult(ChosenRowTextsZ(result_.set), rows, static_cast<bool>(Ze40BetChosenNumbers));
}

void TZVlastni::Button3Click()
{
    if (Ze40BetChosenNumbers)
        Ze40BetChosenNumbers(EditTexts());
}

void TZVlastni::Vloitdoschrnky1Click()
{
    if (!ChosenForClipboard(ChosenCount(), Ze40PerDraw, OnlyFiveNumbersMessageZ))
        return;
    // The numbers of the computation shown, not what the edits hold since.
    if (const auto replace = ClipboardPlace(Ze40ChosenNumbersClipboard))
        Ze40ChosenNumbersClipboard->store(result_.numbers, *replace);
}
