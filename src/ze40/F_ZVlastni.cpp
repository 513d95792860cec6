#include "ze40/F_ZVlastni.h"

#include "common/Combinations.h"
#include "platform/Colors.h"
#include "platform/Prompter.h"
#include "shell/SInit.h"
#include "shell/WindowRun.h"

#include <QComboBox>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace
{
const QString ComputingTextZ = QStringLiteral("výpočet statistiky vybraných čísel ...");

/// v rounded to 1/scale, halves to even.
QString RoundedText(double v, double scale)
{
    return FormatGeneral(static_cast<long double>(std::nearbyint(v * scale) / scale));
}

ChosenNumbersForm Ze40ChosenForm()
{
    return { ZVlastniCaption, clNavy, QStringLiteral("  Zadejte 1 - 5 čísel  "), Ze40PerDraw, Ze40Numbers, 6,
        TZVlastni::CollapsedHeight, TZVlastni::ExpandedHeight, TZVlastni::HelpContextZ };
}
} // namespace

QStringList ChosenRowTextsZ(const ChosenRowZ& r)
{
    auto plain = [](double v) { return FormatGeneral(static_cast<long double>(v)); };
    return { plain(r.cet), plain(r.nep), RoundedText(r.prumer, 100), RoundedText(r.rozdil, 100),
        RoundedText(r.odchylka, 1000), plain(r.zas), plain(r.body) };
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
    result_ = {};
    ReadNumbers();
    std::vector<int> numbers = ChosenNumbersOf(EditTexts());
    // Alt+V runs the computation without leaving an edit: its numbers are checked here too.
    if (FirstBadNumber()) {
        Beep();
        numbers.clear();
    }
    bool noDraws = false;
    if (!numbers.empty() && Settings) {
        StatOutcome outcome;
        const std::optional<DrawList> draws = StatPeriodDrawsZ(*this, outcome);
        if (draws) {
            setMaximum(static_cast<int>(draws->size()));
            setActivity(ComputingTextZ);
            ComboBox1->clear();
            const PointsWeights w { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
            result_ = ComputeChosenNumbersStatsZ(*draws, numbers, w);
            setPosition(static_cast<int>(draws->size()));
            ComboBox1->addItems(result_.lines);
            ComboBox1->setCurrentIndex(0);
        } else {
            noDraws = outcome == StatOutcome::NotRun;
        }
        EndProgress();
    }
    if (noDraws) {
        // Without draws in the period there is nothing to show: say so, then close.
        MessageDlg(NoDrawsInPeriodMessageZ, MsgType::Warning, mbOK);
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    std::vector<QStringList> rows;
    for (const ChosenRowZ& r : result_.rows)
        rows.push_back(ChosenRowTextsZ(r));
    FillResultGrid(ChosenRowTextsZ(result_.set), rows);
    const bool shown = ChosenCount() > 0;
    SetExpanded(shown);
    Button3->setEnabled(MayBet(shown, static_cast<bool>(Ze40BetChosenNumbers)));
}

void TZVlastni::Button3Click()
{
    if (Ze40BetChosenNumbers)
        Ze40BetChosenNumbers(EditTexts());
}

void TZVlastni::Vloitdoschrnky1Click()
{
    if (ChosenCount() == 0) {
        MessageDlg(NoComputationText, MsgType::Warning, mbOK);
        return;
    }
    if (ChosenCount() != Ze40PerDraw) {
        MessageDlg(OnlyFiveNumbersMessageZ, MsgType::Warning, mbOK);
        return;
    }
    // The numbers of the computation shown, not what the edits hold since.
    if (const auto replace = ClipboardPlace(Ze40ChosenNumbersClipboard))
        Ze40ChosenNumbersClipboard->store(result_.numbers, *replace);
}
