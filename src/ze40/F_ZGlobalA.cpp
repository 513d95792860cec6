/*
 * Builds the 5 ze 40 global analysis dialog: one check box per analysis, grouped into two boxes,
 * and a run over StepsZ. Button2 runs the steps in StepsZ's order, calling the area count for area
 * steps and the global analysis for the others. The results callback is passed on only when
 * ZGlobalResultsReady is set.
 */
#include "ze40/F_ZGlobalA.h"

#include "platform/Cursor.h"
#include "shell/start/SInit.h"
#include "ze40/ZStatistics.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace
{

/// The statistics in the order a run computes them.
constexpr std::array<GlobalAnalysisDialog::AnalysisStep, 11> StepsZ { {
    { 1, false, gzNumbers, 1 },
    { 11, false, gzPairs, 9 },
    { 12, false, gzTriples, 10 },
    { 13, false, gzQuadruples, 11 },
    { 2, false, gzQuintuples, 2 },
    { 6, true, 2, 3 },
    { 4, true, 5, 4 },
    { 9, true, 8, 5 },
    { 10, true, 10, 6 },
    { 3, true, 20, 7 },
    { 7, false, gzSums, 8 },
} };

} // namespace

// The first field of each step equals the index of its check box caption, for example 1 for
// "Jednoho čísla" and 7 for "Součet". Renumbering the captions therefore requires changing StepsZ
// too.
int ZGlobalStampIndex(int box)
{
    return GlobalAnalysisDialog::StampIndexOf<GlobalAnalysisDialog::AnalysisStep>(StepsZ, box);
}

TZGlobal::TZGlobal(QWidget* parent)
    : GlobalAnalysisDialog(parent, GameId::Ze40, ZGlobalCaption, ZGlobalHelpContext)
{
    ZGlobal = this;

    // Entry 0 is empty so that each caption's index equals its box number. Boxes 5 and 8 are
    // settings, not steps.
    const char* captions[14]
        = { "", "Jednoho čísla", "Pětic", "po 20", "po 5", "Automaticky po výpočtu zobrazit výsledky", "po 2", "Součet",
              "Poslední nastavení", "po 8", "po 10", "Dvojic", "Trojic", "Čtveřic" };
    MakeCheckBoxes(CheckBoxes, captions, 8);
    CheckBox1 = CheckBoxes[1], CheckBox2 = CheckBoxes[2], CheckBox3 = CheckBoxes[3], CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5], CheckBox6 = CheckBoxes[6], CheckBox7 = CheckBoxes[7], CheckBox8 = CheckBoxes[8];
    CheckBox9 = CheckBoxes[9], CheckBox10 = CheckBoxes[10], CheckBox11 = CheckBoxes[11];
    CheckBox12 = CheckBoxes[12], CheckBox13 = CheckBoxes[13];
    Label1->setAlignment(Qt::AlignCenter);
    SetGaugeColour(PB1, QStringLiteral("navy"));

    GroupBox1 = new QGroupBox(QStringLiteral("  Analýza  "), Body);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(CheckBox1, 0, 0);
    g1->addWidget(Button3, 0, 1);
    g1->addWidget(CheckBox11, 1, 0);
    g1->addWidget(CheckBox12, 2, 0);
    g1->addWidget(CheckBox13, 3, 0);
    g1->addWidget(CheckBox2, 4, 0);
    GroupBox2 = new QGroupBox(QStringLiteral("  Výskyt čísel a součet  "), Body);
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(CheckBox6, 0, 0);
    g2->addWidget(CheckBox4, 0, 1);
    g2->addWidget(CheckBox9, 1, 0);
    g2->addWidget(CheckBox10, 1, 1);
    g2->addWidget(CheckBox3, 2, 0);
    // The sum box spans both columns.
    g2->addWidget(CheckBox7, 3, 0, 1, 2);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    LayOutBody(groups, CheckBox5, CheckBox8, Button2, Button1);

    connect(Button2, &QPushButton::clicked, this, &TZGlobal::Button2Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TZGlobal::CheckBox8Click);

    SetStepHints(StepsZ);
    FormCreate();
}

TZGlobal::~TZGlobal()
{
    if (ZGlobal == this)
        ZGlobal = nullptr;
}

void TZGlobal::Button2Click()
{
    RunColumnAnalysis(
        StepsZ,
        [this](const AnalysisStep& s) {
            // An area step passes its area size, for example 20 for "po 20". Other steps pass
            // their gz code, narrowed to uint8_t.
            return s.areas ? ComputeAreaOccurrenceZ(s.arg, *this)
                           : ComputeGlobalAnalysisZ(static_cast<uint8_t>(s.arg), *this);
        },
        [](bool show) {
            if (ZGlobalResultsReady)
                ZGlobalResultsReady(show);
        });
}

void TZGlobal::CheckBox8Click()
{
    LastSettingsClick();
}
