/*
 * Builds the Sportka global analysis dialog and drives its run. The Steps table ties each check
 * box to the statistic it computes and to its period-stamp slot. The constructor lays out the
 * boxes, SetStepHints reads the table for the hints, and Button2Click hands the same table to
 * RunColumnAnalysis, which calls back once per step. The boxes for sevens and the additional
 * number are unticked with a message when the analysis period in Settings starts before
 * FirstExtraNumberDay.
 */
#include "sportka/F_SGlobalA.h"

#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

using Step = GlobalAnalysisDialog::AnalysisStep;

// The statistics of a run in the order it computes them: box, areas or a mode, the mode or the
// area size, the period-stamp slot.
constexpr std::array<Step, 18> Steps { {
    { 1, false, gsNumbers, 1 },
    { 17, false, gsPairs, 17 },
    { 16, false, gsTriples, 16 },
    { 20, false, gsQuadruples, 20 },
    { 19, false, gsQuintuples, 19 },
    { 7, false, gsSextuplesExtra, 3 }, // only together with box 2
    { 2, false, gsSextuples, 2 },
    { 3, false, gsSevens, 4 },
    { 8, false, gsExtraNumbers, 5 },
    { 6, true, 2, 6 },
    { 4, true, 5, 7 },
    { 9, true, 7, 8 },
    { 10, true, 10, 9 },
    { 12, false, gsSundayI, 12 },
    { 11, false, gsSundayII, 11 },
    { 13, false, gsWednesdayI, 13 },
    { 14, false, gsWednesdayII, 14 },
    { 15, false, gsSums, 15 },
} };

// The comparison below is strict, so a period starting on this day or later is accepted.
const QDate FirstExtraNumberDay(1977, 1, 2);

} // namespace

// The slot is looked up in the Steps table, so a box's slot is kept in one place shared with the
// run and the hints.
int SGlobalStampIndex(int box)
{
    return GlobalAnalysisDialog::StampIndexOf<Step>(Steps, box);
}

bool PeriodBeforeExtraNumbers()
{
    // Without settings the period is unknown and nothing is refused.
    if (!Settings)
        return false;
    const auto first = ParseDate(Settings->D1S);
    // A D1S that does not parse also counts as not before, so the box stays ticked.
    return first && *first < FirstExtraNumberDay;
}

TSGlobal::TSGlobal(QWidget* parent)
    : GlobalAnalysisDialog(parent, GameId::Sportka, SGlobalCaption, 0)
{
    SGlobal = this;

    // Entry 0 is an empty placeholder so that caption i belongs to CheckBox i, 21 entries for
    // boxes 1..20.
    const char* captions[21]
        = { "", "Jednoho čísla", "Šestic", "Sedmic", "po 5", "Automaticky po výpočtu zobrazit výsledky", "po 2",
              "Včetně dod. čísla", "Dodatkové čísla", "po 7", "po 10", "II. tah", "I. tah", "I. tah", "II. tah",
              "I. a II. tah", "Trojic", "Dvojic", "Poslední nastavení", "Pětic", "Čtveřic" };
    MakeCheckBoxes(CheckBoxes, captions, 18);
    // The named pointers alias the array entries: Steps and the stamp slots address boxes by
    // number, while the layout and the handlers use the names.
    CheckBox1 = CheckBoxes[1], CheckBox2 = CheckBoxes[2], CheckBox3 = CheckBoxes[3], CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5], CheckBox6 = CheckBoxes[6], CheckBox7 = CheckBoxes[7], CheckBox8 = CheckBoxes[8];
    CheckBox9 = CheckBoxes[9], CheckBox10 = CheckBoxes[10], CheckBox11 = CheckBoxes[11];
    CheckBox12 = CheckBoxes[12], CheckBox13 = CheckBoxes[13], CheckBox14 = CheckBoxes[14];
    CheckBox15 = CheckBoxes[15], CheckBox16 = CheckBoxes[16], CheckBox17 = CheckBoxes[17];
    CheckBox18 = CheckBoxes[18], CheckBox19 = CheckBoxes[19], CheckBox20 = CheckBoxes[20];

    GroupBox1 = new QGroupBox(QStringLiteral("  Analýza  "), Body);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(CheckBox1, 0, 0);
    g1->addWidget(Button3, 0, 1);
    g1->addWidget(CheckBox17, 1, 0);
    g1->addWidget(CheckBox16, 2, 0);
    g1->addWidget(CheckBox20, 3, 0);
    g1->addWidget(CheckBox19, 4, 0);
    g1->addWidget(CheckBox2, 5, 0);
    g1->addWidget(CheckBox7, 5, 1);
    g1->addWidget(CheckBox3, 6, 0);
    g1->addWidget(CheckBox8, 7, 0);
    GroupBox2 = new QGroupBox(QStringLiteral(" Výskyt čísel "), Body);
    auto* g2 = new QGridLayout(GroupBox2);
    g2->addWidget(CheckBox6, 0, 0);
    g2->addWidget(CheckBox4, 0, 1);
    g2->addWidget(CheckBox9, 1, 0);
    g2->addWidget(CheckBox10, 1, 1);
    GroupBox3 = new QGroupBox(QStringLiteral("  Četnosti a součty  "), Body);
    auto* g3 = new QGridLayout(GroupBox3);
    g3->addWidget(new QLabel(QStringLiteral("Neděle"), GroupBox3), 0, 1);
    g3->addWidget(new QLabel(QStringLiteral("Středa"), GroupBox3), 0, 2);
    g3->addWidget(CheckBox12, 1, 1);
    g3->addWidget(CheckBox13, 1, 2);
    g3->addWidget(CheckBox11, 2, 1);
    g3->addWidget(CheckBox14, 2, 2);
    g3->addWidget(new QLabel(QStringLiteral("Součty"), GroupBox3), 3, 0);
    g3->addWidget(CheckBox15, 3, 1, 1, 2);

    auto* right = new QVBoxLayout;
    right->addWidget(GroupBox2);
    right->addWidget(GroupBox3);
    right->addStretch();
    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addLayout(right);
    LayOutBody(groups, CheckBox5, CheckBox18, Button2, Button1);

    connect(Button2, &QPushButton::clicked, this, &TSGlobal::Button2Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TSGlobal::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TSGlobal::CheckBox3Click);
    connect(CheckBox20, &QCheckBox::toggled, this, &TSGlobal::CheckBox3Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &TSGlobal::CheckBox7Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TSGlobal::CheckBox8Click);
    connect(CheckBox18, &QCheckBox::toggled, this, &TSGlobal::CheckBox18Click);

    // The variant with the additional number starts disabled and follows CheckBox2 through
    // CheckBox2Click.
    CheckBox7->setEnabled(false);
    SetStepHints(Steps);
    FormCreate();
}

TSGlobal::~TSGlobal()
{
    if (SGlobal == this)
        SGlobal = nullptr;
}

void TSGlobal::UpdateHint(int box)
{
    // box indexes CheckBoxes directly, so it must lie within 0..20.
    SetStampHint(CheckBoxes[static_cast<size_t>(box)], SGlobalStampIndex(box));
}

void TSGlobal::Button2Click()
{
    // Three callbacks: the first computes one step and returns its outcome, the second passes
    // whether to show the results to the main window, the third restarts the cursor animation with
    // the saved setting, undoing the stop made for the long tuple counts.
    RunColumnAnalysis(
        Steps,
        [this](const Step& s) {
            // For area steps arg is the area size, not a statistic code: box 6 gives 2, box 4
            // gives 5, box 9 gives 7, box 10 gives 10.
            if (s.areas)
                return ComputeAreaOccurrenceS(s.arg, *this);
            // Returning NotRun keeps the additional-number sextuples from running unless the plain
            // sextuples box is ticked as well.
            if (s.arg == gsSextuplesExtra && !CheckBox2->isChecked())
                return StatOutcome::NotRun;
            // The long tuple counts run without the cursor animation.
            if ((s.arg == gsQuadruples || s.arg == gsQuintuples) && NTCursor)
                NTCursor->start(0);
            return ComputeGlobalAnalysisS(static_cast<uint8_t>(s.arg), *this);
        },
        [](bool show) {
            // When the main window is gone the notification is dropped.
            if (Sportka)
                Sportka->StatisticsComputed(show);
        },
        [] {
            if (NTCursor && Settings)
                NTCursor->start(Settings->Kurzor);
        });
}

void TSGlobal::CheckBox2Click()
{
    // Unticking box 2 disables box 7 but leaves its tick as it was.
    CheckBox7->setEnabled(CheckBox2->isChecked());
}

void TSGlobal::RefuseBeforeExtraNumbers(QCheckBox* box, const QString& message)
{
    // Only a tick is checked: unticking, or a period starting on FirstExtraNumberDay or later,
    // passes silently; a period starting a week earlier with sevens ticked unticks CheckBox3 and
    // shows SevensRefusal.
    if (box->isChecked() && PeriodBeforeExtraNumbers()) {
        // Unticking emits toggled again; the handler re-enters, finds the box unticked and stops,
        // so there is no loop.
        box->setChecked(false);
        MessageDlg(message, MsgType::Information, mbOK);
    }
}

void TSGlobal::CheckBox3Click()
{
    RefuseBeforeExtraNumbers(CheckBox3, SevensRefusal);
}

void TSGlobal::CheckBox7Click()
{
    RefuseBeforeExtraNumbers(CheckBox7, ExtraNumberRefusal);
}

void TSGlobal::CheckBox8Click()
{
    RefuseBeforeExtraNumbers(CheckBox8, ExtraNumberRefusal);
}

void TSGlobal::CheckBox18Click()
{
    LastSettingsClick();
}
