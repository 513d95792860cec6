#include "sportka/F_SGlobalA.h"

#include "platform/Cursor.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Table.h"
#include "shell/F_NBody.h"
#include "shell/PeriodFilter.h"
#include "shell/SInit.h"
#include "shell/uNTCursor.h"
#include "sportka/F_Sazka.h"
#include "sportka/SStatistics.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

enum class StepKind { Mode, Areas };

/// One statistic of a run, in the order the run computes them.
struct Step {
    int box;
    StepKind kind;
    int arg; // the mode or the area size
    int stamp; // its period-stamp slot
    bool stopsAnimation; // the cursor animation is stopped before it
};

constexpr std::array<Step, 18> Steps { {
    { 1, StepKind::Mode, gsNumbers, 1, false },
    { 17, StepKind::Mode, gsPairs, 17, false },
    { 16, StepKind::Mode, gsTriples, 16, false },
    { 20, StepKind::Mode, gsQuadruples, 20, true },
    { 19, StepKind::Mode, gsQuintuples, 19, true },
    { 7, StepKind::Mode, gsSextuplesExtra, 3, false }, // only together with box 2
    { 2, StepKind::Mode, gsSextuples, 2, false },
    { 3, StepKind::Mode, gsSevens, 4, false },
    { 8, StepKind::Mode, gsExtraNumbers, 5, false },
    { 6, StepKind::Areas, 2, 6, false },
    { 4, StepKind::Areas, 5, 7, false },
    { 9, StepKind::Areas, 7, 8, false },
    { 10, StepKind::Areas, 10, 9, false },
    { 12, StepKind::Mode, gsSundayI, 12, false },
    { 11, StepKind::Mode, gsSundayII, 11, false },
    { 13, StepKind::Mode, gsWednesdayI, 13, false },
    { 14, StepKind::Mode, gsWednesdayII, 14, false },
    { 15, StepKind::Mode, gsSums, 15, false },
} };

const QDate FirstExtraNumberDay(1977, 1, 2);

} // namespace

int SGlobalStampIndex(int box)
{
    for (const Step& s : Steps)
        if (s.box == box)
            return s.stamp;
    return 0;
}

bool PeriodBeforeExtraNumbers()
{
    if (!Settings)
        return false;
    const auto first = ParseDate(Settings->D1S);
    return first && *first < FirstExtraNumberDay;
}

TSGlobal::TSGlobal(QWidget* parent)
    : GlobalAnalysisDialog(parent)
{
    SGlobal = this;
    setWindowTitle(SGlobalCaption);
    MSOfficeCaption1->setCaption(SGlobalCaption);

    const char* captions[21]
        = { "", "Jednoho čísla", "Šestic", "Sedmic", "po 5", "Automaticky po výpočtu zobrazit výsledky", "po 2",
              "Včetně dod. čísla", "Dodatkové čísla", "po 7", "po 10", "II. tah", "I. tah", "I. tah", "II. tah",
              "I. a II. tah", "Trojic", "Dvojic", "Poslední nastavení", "Pětic", "Čtveřic" };
    for (int i = 1; i <= 20; ++i) {
        CheckBoxes[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(captions[i]), Body);
        CheckBoxes[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i));
    }
    CheckBox1 = CheckBoxes[1], CheckBox2 = CheckBoxes[2], CheckBox3 = CheckBoxes[3], CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5], CheckBox6 = CheckBoxes[6], CheckBox7 = CheckBoxes[7], CheckBox8 = CheckBoxes[8];
    CheckBox9 = CheckBoxes[9], CheckBox10 = CheckBoxes[10], CheckBox11 = CheckBoxes[11];
    CheckBox12 = CheckBoxes[12], CheckBox13 = CheckBoxes[13], CheckBox14 = CheckBoxes[14];
    CheckBox15 = CheckBoxes[15], CheckBox16 = CheckBoxes[16], CheckBox17 = CheckBoxes[17];
    CheckBox18 = CheckBoxes[18], CheckBox19 = CheckBoxes[19], CheckBox20 = CheckBoxes[20];
    CheckBox5->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button3 = new QPushButton(QStringLiteral("&Body"), Body);
    Button2->setDefault(true);
    Button3->setEnabled(false);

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
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox18);
    buttons->addStretch();
    buttons->addWidget(Button2);
    buttons->addWidget(Button1);
    auto* v = new QVBoxLayout(Body);
    v->addLayout(groups);
    v->addWidget(CheckBox5);
    v->addWidget(Label1);
    v->addWidget(PB1);
    v->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &TSGlobal::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TSGlobal::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TSGlobal::Button3Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TSGlobal::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TSGlobal::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TSGlobal::CheckBox3Click);
    connect(CheckBox20, &QCheckBox::toggled, this, &TSGlobal::CheckBox3Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &TSGlobal::CheckBox7Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TSGlobal::CheckBox8Click);
    connect(CheckBox18, &QCheckBox::toggled, this, &TSGlobal::CheckBox18Click);

    // FormCreate.
    if (TTable* data = GameDrawTables[static_cast<int>(GameId::Sportka)])
        data->DisableControls();
    CentreOverGame(this);
    CheckBox7->setEnabled(false);
    for (const Step& s : Steps)
        UpdateHint(s.box);
    if (Settings && Settings->GlobalChecksS[18] == 1)
        RestoreLastSettings();
}

TSGlobal::~TSGlobal()
{
    if (TTable* data = GameDrawTables[static_cast<int>(GameId::Sportka)]) {
        data->SetFiltered(false);
        data->EnableControls();
    }
    if (SGlobal == this)
        SGlobal = nullptr;
}

void TSGlobal::UpdateHint(int box)
{
    SetStampHint(CheckBoxes[static_cast<size_t>(box)], SGlobalStampIndex(box));
}

void TSGlobal::SaveLastSettings()
{
    if (Settings)
        SaveBoxStates(CheckBoxes, Settings->GlobalChecksS.data());
}

void TSGlobal::RestoreLastSettings()
{
    if (!Settings || restoring_)
        return;
    // Ticking "Poslední nastavení" on the way restores nothing a second time.
    restoring_ = true;
    RestoreBoxStates(CheckBoxes, Settings->GlobalChecksS.data());
    restoring_ = false;
}

void TSGlobal::Button1Click()
{
    close();
}

void TSGlobal::Button2Click()
{
    SaveLastSettings();
    for (const Step& s : Steps) {
        if (!CheckBoxes[static_cast<size_t>(s.box)]->isChecked())
            continue;
        if (s.arg == gsSextuplesExtra && !CheckBox2->isChecked())
            continue;
        if (s.stopsAnimation && NTCursor)
            NTCursor->start(0);
        SetScreenCursor(crHourGlass);
        StatOutcome outcome = StatOutcome::Failed;
        // A statistic that fails reports it; the run goes on with the next one.
        Guarded([&] {
            outcome = s.kind == StepKind::Areas ? ComputeAreaOccurrenceS(s.arg, *this)
                                                : ComputeGlobalAnalysisS(static_cast<uint8_t>(s.arg), *this);
        });
        // Only a statistic that wrote its files is unticked and stamped with the period.
        if (outcome == StatOutcome::Done) {
            CheckBoxes[static_cast<size_t>(s.box)]->setChecked(false);
            Settings->Od[static_cast<size_t>(s.stamp)] = Settings->D1S;
            Settings->Do[static_cast<size_t>(s.stamp)] = Settings->D2S;
            UpdateHint(s.box);
        }
    }
    ClearProgress();
    if (NTCursor && Settings)
        NTCursor->start(Settings->Kurzor);
    // The Statistika tab reloads the new results, and shows them when asked to.
    const bool show = CheckBox5->isChecked();
    if (Sportka)
        Sportka->StatisticsComputed(show);
    SetScreenCursor(crDefault);
    if (show)
        close();
}

void TSGlobal::Button3Click()
{
    ShowWeightPresets(this);
}

void TSGlobal::CheckBox1Click()
{
    Button3->setEnabled(CheckBox1->isChecked());
}

void TSGlobal::CheckBox2Click()
{
    CheckBox7->setEnabled(CheckBox2->isChecked());
}

void TSGlobal::RefuseBeforeExtraNumbers(QCheckBox* box, const QString& message)
{
    if (box->isChecked() && PeriodBeforeExtraNumbers()) {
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
    if (CheckBox18->isChecked()) {
        if (Settings)
            Settings->GlobalChecksS[18] = 1;
        RestoreLastSettings();
    } else {
        for (int k = 1; k <= 20; ++k)
            CheckBoxes[static_cast<size_t>(k)]->setChecked(false);
    }
}
