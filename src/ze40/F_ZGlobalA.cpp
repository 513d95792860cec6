#include "ze40/F_ZGlobalA.h"

#include "platform/Cursor.h"
#include "platform/Table.h"
#include "shell/F_NBody.h"
#include "shell/SInit.h"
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

int ZGlobalStampIndex(int box)
{
    for (const auto& s : StepsZ)
        if (s.box == box)
            return s.stamp;
    return 0;
}

TZGlobal::TZGlobal(QWidget* parent)
    : GlobalAnalysisDialog(parent)
{
    ZGlobal = this;
    setWindowTitle(ZGlobalCaption);
    MSOfficeCaption1->setCaption(ZGlobalCaption);
    HelpContext = ZGlobalHelpContext;

    const char* captions[14]
        = { "", "Jednoho čísla", "Pětic", "po 20", "po 5", "Automaticky po výpočtu zobrazit výsledky", "po 2", "Součet",
              "Poslední nastavení", "po 8", "po 10", "Dvojic", "Trojic", "Čtveřic" };
    for (int i = 1; i <= 13; ++i) {
        CheckBoxes[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(captions[i]), Body);
        CheckBoxes[static_cast<size_t>(i)]->setObjectName(QStringLiteral("CheckBox%1").arg(i));
    }
    CheckBox1 = CheckBoxes[1], CheckBox2 = CheckBoxes[2], CheckBox3 = CheckBoxes[3], CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5], CheckBox6 = CheckBoxes[6], CheckBox7 = CheckBoxes[7], CheckBox8 = CheckBoxes[8];
    CheckBox9 = CheckBoxes[9], CheckBox10 = CheckBoxes[10], CheckBox11 = CheckBoxes[11];
    CheckBox12 = CheckBoxes[12], CheckBox13 = CheckBoxes[13];
    CheckBox5->setChecked(true);

    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button3 = new QPushButton(QStringLiteral("&Body"), Body);
    Button2->setDefault(true);
    Button3->setEnabled(false);
    Label1->setAlignment(Qt::AlignCenter);
    PB1->setStyleSheet(
        QStringLiteral("QProgressBar { background: yellow; } QProgressBar::chunk { background: navy; }"));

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
    g2->addWidget(CheckBox7, 3, 0, 1, 2);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    LayOutBody(groups, CheckBox5, CheckBox8, Button2, Button1);

    connect(Button1, &QPushButton::clicked, this, &TZGlobal::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TZGlobal::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TZGlobal::Button3Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TZGlobal::CheckBox1Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TZGlobal::CheckBox8Click);

    // FormCreate.
    if (TTable* data = GameDrawTables[static_cast<int>(GameId::Ze40)])
        data->DisableControls();
    CentreOverGame(this);
    for (const auto& s : StepsZ)
        SetStampHint(CheckBoxes[static_cast<size_t>(s.box)], s.stamp);
    if (Settings && Settings->GlobalChecksZ[8] == 1)
        RestoreLastSettings();
}

TZGlobal::~TZGlobal()
{
    if (TTable* data = GameDrawTables[static_cast<int>(GameId::Ze40)]) {
        data->SetFiltered(false);
        data->EnableControls();
    }
    if (ZGlobal == this)
        ZGlobal = nullptr;
}

void TZGlobal::SaveLastSettings()
{
    if (Settings)
        SaveBoxStates(CheckBoxes, Settings->GlobalChecksZ.data());
}

void TZGlobal::RestoreLastSettings()
{
    if (Settings)
        RestoreBoxStates(CheckBoxes, Settings->GlobalChecksZ.data());
}

void TZGlobal::Button1Click()
{
    close();
}

void TZGlobal::Button2Click()
{
    SaveLastSettings();
    if (Settings) {
        const QString d1 = Settings->D1Z, d2 = Settings->D2Z;
        RunTickedSteps(
            StepsZ, CheckBoxes,
            [this](const AnalysisStep& s) {
                return s.areas ? ComputeAreaOccurrenceZ(s.arg, *this)
                               : ComputeGlobalAnalysisZ(static_cast<uint8_t>(s.arg), *this);
            },
            d1, d2);
    }
    ClearProgress();
    const bool showPage = CheckBox5->isChecked();
    if (ZGlobalResultsReady)
        ZGlobalResultsReady(showPage);
    if (showPage)
        close();
    SetScreenCursor(crDefault);
}

void TZGlobal::Button3Click()
{
    ShowWeightPresets(this);
}

void TZGlobal::CheckBox1Click()
{
    Button3->setEnabled(CheckBox1->isChecked());
}

void TZGlobal::CheckBox8Click()
{
    if (CheckBox8->isChecked()) {
        if (Settings)
            Settings->GlobalChecksZ[8] = 1;
        RestoreLastSettings();
    } else {
        for (int k = 1; k <= 13; ++k)
            CheckBoxes[static_cast<size_t>(k)]->setChecked(false);
    }
}
