/*
 * Shows the global analysis window of Šťastných 10 and runs the statistics the user checked, in
 * the fixed order of Steps, through ComputeGlobalAnalysis, ComputeQuadruples or
 * ComputeAreaOccurrence. Each "+ nepadly" option box can be used only while its statistic's box is
 * checked. A statistic that ends Done gets the period D1..D2 as its stamp, its option unchecked
 * and its hint refreshed. While the quadruples run, the window is their Progress: Button2 becomes
 * "&Přerušit", processMessages runs the event loop and stopRequested reports each click once. A
 * close or Esc during a run only sets closeRequested_, and Button2Click closes the window once run
 * returns.
 */
#include "st10/F_GlobalA.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/start/SInit.h"
#include "shell/start/uNTCursor.h"
#include "st10/F_DataM.h"
#include "st10/F_Global.h"
#include "st10/F_Main.h"
#include "st10/F_StatTab.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{

// Picks which compute function a step calls; for Mode and Zones, arg is passed on to it.
enum class StepKind { Mode, Quadruples, Zones };

/// One statistic of a run, in the order the run computes them.
struct Step {
    // Index into CheckBoxes of the statistic's own box, which decides whether the step runs.
    int box;
    StepKind kind;
    int arg; // the mode or the zone size
    int optionBox; // its "+ nepadly" box, 0 for none
    int stamp; // index of its period stamp
};

// The array order is the run order, not the box order: repeats (box 14, stamp 12) run right after
// the quadruples, and the sums (box 7, stamp 11) run last, after the six zone sizes 2..40.
constexpr std::array<Step, 12> Steps { {
    { 1, StepKind::Mode, gaNumbers, 0, 1 },
    { 2, StepKind::Mode, gaPairs, 16, 2 },
    { 3, StepKind::Mode, gaTriples, 17, 3 },
    { 4, StepKind::Quadruples, 0, 15, 4 },
    { 14, StepKind::Mode, gaRepeats, 0, 12 },
    { 6, StepKind::Zones, 2, 0, 5 },
    { 9, StepKind::Zones, 5, 0, 6 },
    { 10, StepKind::Zones, 10, 0, 7 },
    { 11, StepKind::Zones, 16, 0, 8 },
    { 12, StepKind::Zones, 20, 0, 9 },
    { 13, StepKind::Zones, 40, 0, 10 },
    { 7, StepKind::Mode, gaSums, 0, 11 },
} };

// Added only to box 4's hint, as UpdateHint shows; the right click itself is handled by
// CheckBox4MouseDown.
const QString QuadrupleDeleteHint = QStringLiteral("@Pravým tlačítkem myši lze smazat data");

} // namespace

int GlobalStampIndex(int box)
{
    // Looks the box up among the Steps entries, e.g. box 14 gives stamp 12 and box 7 gives 11.
    return GlobalAnalysisDialog::StampIndexOf<Step>(Steps, box);
}

TGlobal::TGlobal(QWidget* parent)
    : GlobalAnalysisDialog(parent, GameId::St10, GlobalCaption, GlobalHelpContext)
{
    // The destructor clears Global only while it still points to this window.
    Global = this;

    const char* captions[18] = { "", "Jednoho čísla", "Dvojic", "Trojic", "Čtveřic",
        "&Automaticky po výpočtu zobrazit výsledky", "po 2", "Součet", "Poslední nastavení", "po 5", "po 10", "po 16",
        "po 20", "po 40", "Opakování", "+ nepadly", "+ nepadly", "+ nepadly" };
    // Slot 0 is left empty so that CheckBoxes[n] is CheckBoxn.
    MakeCheckBoxes(CheckBoxes, captions, 8);
    CheckBox1 = CheckBoxes[1], CheckBox2 = CheckBoxes[2], CheckBox3 = CheckBoxes[3], CheckBox4 = CheckBoxes[4];
    CheckBox5 = CheckBoxes[5], CheckBox6 = CheckBoxes[6], CheckBox7 = CheckBoxes[7], CheckBox8 = CheckBoxes[8];
    CheckBox9 = CheckBoxes[9], CheckBox10 = CheckBoxes[10], CheckBox11 = CheckBoxes[11];
    CheckBox12 = CheckBoxes[12], CheckBox13 = CheckBoxes[13], CheckBox14 = CheckBoxes[14];
    CheckBox15 = CheckBoxes[15], CheckBox16 = CheckBoxes[16], CheckBox17 = CheckBoxes[17];
    // The three option boxes start disabled; CheckBox2Click, CheckBox3Click and CheckBox4Click
    // enable them from their main box.
    for (QCheckBox* b : { CheckBox15, CheckBox16, CheckBox17 })
        b->setEnabled(false);

    GroupBox1 = new QGroupBox(QStringLiteral("  Analýza  "), Body);
    auto* g1 = new QGridLayout(GroupBox1);
    g1->addWidget(CheckBox1, 0, 0);
    g1->addWidget(Button3, 0, 1);
    g1->addWidget(CheckBox2, 1, 0);
    g1->addWidget(CheckBox16, 1, 1);
    g1->addWidget(CheckBox3, 2, 0);
    g1->addWidget(CheckBox17, 2, 1);
    g1->addWidget(CheckBox4, 3, 0);
    g1->addWidget(CheckBox15, 3, 1);
    g1->addWidget(CheckBox14, 4, 0);
    GroupBox2 = new QGroupBox(QStringLiteral("  Výskyt čísel a součet   "), Body);
    auto* g2 = new QGridLayout(GroupBox2);
    const std::array<QCheckBox*, 6> zones { CheckBox6, CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13 };
    for (int i = 0; i < 6; ++i)
        g2->addWidget(zones[static_cast<size_t>(i)], i % 3, i / 3);
    // The sum box sits under the first zone column.
    g2->addWidget(CheckBox7, 3, 0);

    auto* groups = new QHBoxLayout;
    groups->addWidget(GroupBox1);
    groups->addWidget(GroupBox2);
    LayOutBody(groups, CheckBox5, CheckBox8, Button2, Button1);

    connect(Button2, &QPushButton::clicked, this, &TGlobal::Button2Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TGlobal::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TGlobal::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TGlobal::CheckBox4Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TGlobal::CheckBox8Click);
    // Without the filter, a right click on "Čtveřic" would never reach CheckBox4MouseDown.
    CheckBox4->installEventFilter(this);

    for (const Step& s : Steps)
        UpdateHint(s.box);
    // The Data tab's grid does not follow the table while the cache is rebuilt.
    FormCreate();
}

TGlobal::~TGlobal()
{
    ReleaseDrawTable(false);
    if (DataM) {
        // A rebuilt cache left the draw table filtered to the period: the Data tab's filter choice
        // applies again, so that the list and the table agree.
        if (ST10)
            ST10->ComboBox1Change();
        else
            DataM->Data.SetFiltered(false);
    }
    if (Global == this)
        Global = nullptr;
}

void TGlobal::UpdateHint(int box)
{
    SetStampHint(
        CheckBoxes[static_cast<size_t>(box)], GlobalStampIndex(box), box == 4 ? QuadrupleDeleteHint : QString());
}

void TGlobal::processMessages()
{
    QApplication::processEvents();
}

bool TGlobal::stopRequested()
{
    // Clearing the tag makes each click count once, so a later pass continues unless the user
    // clicks again.
    if (Button2Tag != InterruptTag)
        return false;
    Button2Tag = 0;
    Button2->repaint();
    return true;
}

void TGlobal::Button2Click()
{
    // A click during the quadruples only raises the tag, and a click during any other step is
    // ignored, so run is never entered twice.
    if (interruptible_) {
        // While the quadruples run the button interrupts; they see the request at their next pass.
        Button2Tag = InterruptTag;
        return;
    }
    if (running_)
        return;
    run();
    // Set either by a close request during the run or by the auto-show choice at its end.
    if (closeRequested_)
        close();
}

void TGlobal::run()
{
    running_ = true;
    // Also when an error ends the run inside the quadruples.
    struct Finish {
        TGlobal* w;
        ~Finish()
        {
            w->running_ = false;
            if (w->interruptible_) {
                w->interruptible_ = false;
                w->Button2->setText(ComputeCaption);
                if (NTCursor && Settings)
                    NTCursor->start(Settings->Kurzor);
            }
            SetScreenCursor(crDefault);
        }
    } finish { this };
    SaveLastSettings();
    bool notRun = false, cacheNotMade = false;
    const bool completed = Guarded([this, &notRun, &cacheNotMade] {
        for (const Step& s : Steps) {
            // A box may change while the quadruples let the message loop run.
            if (!CheckBoxes[static_cast<size_t>(s.box)]->isChecked())
                continue;
            const bool option = s.optionBox != 0 && CheckBoxes[static_cast<size_t>(s.optionBox)]->isChecked();
            StatOutcome outcome;
            // Rebuild count taken before the step, so CacheNotMade can compare it with the
            // outcome.
            const int rebuilds = DrawCacheRebuildsBegun(GameId::St10);
            if (s.kind == StepKind::Quadruples) {
                // The user must be able to click "&Přerušit": no hourglass, no animation.
                if (NTCursor)
                    NTCursor->start(0);
                SetScreenCursor(crDefault);
                Button2->setText(InterruptCaption);
                Button2Tag = 0;
                interruptible_ = true;
                // The window itself is the Progress, so the quadruples call processMessages and
                // stopRequested between passes.
                outcome = ComputeQuadruples(*this, option);
                interruptible_ = false;
                Button2->setText(ComputeCaption);
                if (NTCursor && Settings)
                    NTCursor->start(Settings->Kurzor);
            } else {
                SetScreenCursor(crHourGlass);
                outcome = s.kind == StepKind::Zones ? ComputeAreaOccurrence(s.arg, *this)
                                                    : ComputeGlobalAnalysis(static_cast<uint8_t>(s.arg), *this, option);
            }
            // Any step that found no draws in the period makes ReportEmptyPeriod speak once, after
            // the loop.
            notRun = notRun || outcome == StatOutcome::NotRun;
            // Without the period's draws no later statistic has anything to count.
            if (CacheNotMade(outcome, rebuilds)) {
                cacheNotMade = true;
                break;
            }
            // Only a statistic that wrote its files is stamped with the period and unchecked.
            if (outcome == StatOutcome::Done) {
                // The stamp records the period just computed, which UpdateHint then shows as the
                // hint.
                StampDoneStep(CheckBoxes[static_cast<size_t>(s.box)], s.stamp, Settings->D1, Settings->D2);
                if (s.optionBox != 0)
                    CheckBoxes[static_cast<size_t>(s.optionBox)]->setChecked(false);
                UpdateHint(s.box);
            }
        }
    });
    ClearProgress();
    // A failed run, an empty period or an unbuilt cache ends here, without reloading the tab or
    // showing results.
    if (!completed || ReportEmptyPeriod(notRun) || cacheNotMade)
        return;
    // The Statistika tab shows the new results of its active panel.
    if (ST10 && ST10->Statistika)
        ST10->Statistika->ReloadActivePanel();
    // The auto-show box opens the Statistika tab and asks Button2Click to close the window after
    // run returns.
    if (CheckBox5->isChecked()) {
        if (ST10)
            ST10->Statistika1Click();
        closeRequested_ = true;
    }
}

void TGlobal::CheckBox2Click()
{
    CheckBox16->setEnabled(CheckBox2->isChecked());
}

void TGlobal::CheckBox3Click()
{
    CheckBox17->setEnabled(CheckBox3->isChecked());
}

void TGlobal::CheckBox4Click()
{
    CheckBox15->setEnabled(CheckBox4->isChecked());
}

void TGlobal::CheckBox8Click()
{
    LastSettingsClick();
}

void TGlobal::CheckBox4MouseDown()
{
    // The running quadruples own their files until they end.
    if (running_)
        return;
    const QString path = ProgramFile(QuadrupleStatsFile);
    if (!QFile::exists(path))
        return;
    const QFileInfo info(path);
    if (!info.isReadable()) {
        Beep();
        return;
    }
    // Size shown in thousands of bytes, truncated, e.g. 2 345 678 bytes gives 2345 Kb.
    const qint64 kb = static_cast<qint64>(static_cast<double>(info.size()) * 0.001);
    const QString text = QStringLiteral("Data čtveřic zabírají %1 Kb. Opravdu je smazat?").arg(kb);
    // Deletes the files only on OK; any other answer leaves both files in place.
    if (MessageDlg(text, MsgType::Warning, mbNo | mbOK) == mrOk) {
        if (const QString cause = RemoveOwnFile(path); !cause.isEmpty())
            MessageDlg(FileNotRemovedText.arg(QDir::toNativeSeparators(path), cause), MsgType::Error, mbOK);
        // A failure to remove the class file is not reported.
        RemoveOwnFile(ProgramFile(QuadrupleClassesFile));
    }
}

bool TGlobal::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CheckBox4 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        CheckBox4MouseDown();
        // The press is consumed here, so the base dialog's filter never sees it.
        return true;
    }
    return GlobalAnalysisDialog::eventFilter(watched, event);
}

void TGlobal::closeEvent(QCloseEvent* e)
{
    // A running statistic ends first; the window closes after it.
    if (running_) {
        closeRequested_ = true;
        // Ignoring the event keeps the window open until the run ends, and Button2Click then
        // closes it.
        e->ignore();
        return;
    }
    GlobalAnalysisDialog::closeEvent(e);
}

void TGlobal::reject()
{
    // Esc during a run is deferred the same way as a close.
    if (running_) {
        closeRequested_ = true;
        return;
    }
    GlobalAnalysisDialog::reject();
}
