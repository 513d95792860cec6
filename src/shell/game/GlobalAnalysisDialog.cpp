/*
 * Provides the shared body of a game's global-analysis dialog: step check boxes, an activity line,
 * a progress gauge, and the leave, run and weights buttons. FormCreate holds the game's draw table
 * with its controls disabled until ReleaseDrawTable or the destructor frees it, and restores the
 * saved ticks from the game's part of the settings. RunColumnAnalysis saves the ticks and runs
 * each ticked step through a guarded compute callback, stamping each finished step with the
 * period. It then stops on an empty period or a cache that was not made, or hands the results to
 * the Statistika tab and closes when they are to be shown.
 */
#include "shell/game/GlobalAnalysisDialog.h"

#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/Table.h"
#include "shell/dialogs/F_NBody.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/PeriodFilter.h"
#include "shell/game/StatView.h"
#include "shell/start/SInit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

GlobalAnalysisDialog::GlobalAnalysisDialog(QWidget* parent, GameId game, const QString& caption, int helpContext)
    : GameDialog(parent)
    , game_(game)
{
    // A fixed dialog: a single border and the system menu only.
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    HelpContext = helpContext;
    Label1 = new QLabel(Body);
    // The activity line keeps a text's height while empty: an empty label is a pixel lower, and a
    // run that shows an activity would grow the window and leave it grown.
    Label1->setText(PreparingDataText);
    Label1->setMinimumHeight(Label1->sizeHint().height());
    Label1->clear();
    PB1 = new QProgressBar(Body);
    PB1->setTextVisible(false);
    // The gauge's room is kept while it is hidden: the window has its final size from the start,
    // is centred on it, and neither grows with a run nor stays grown after it.
    QSizePolicy keepRoom = PB1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    PB1->setSizePolicy(keepRoom);
    PB1->hide();
    Button1 = new QPushButton(QStringLiteral("&Opustit"), Body);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), Body);
    Button3 = new QPushButton(QStringLiteral("&Body"), Body);
    // Enter presses Výpočet.
    Button2->setDefault(true);
    // Body stays disabled until box 1 is ticked (see CheckBox1Click).
    Button3->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &GlobalAnalysisDialog::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &GlobalAnalysisDialog::Button3Click);
}

GlobalAnalysisDialog::~GlobalAnalysisDialog()
{
    // If the dialog still holds the draw table, the table is also unfiltered.
    ReleaseDrawTable(true);
}

void GlobalAnalysisDialog::MakeCheckBoxes(
    std::span<QCheckBox*> boxes, std::span<const char* const> captions, int lastSettings)
{
    // Index 0 is left unused, so box k matches settings byte k. boxes must hold at least six
    // entries, because boxes[1] and boxes[5] are used directly.
    for (size_t k = 1; k < boxes.size() && k < captions.size(); ++k) {
        boxes[k] = new QCheckBox(QString::fromUtf8(captions[k]), Body);
        boxes[k]->setObjectName(QStringLiteral("CheckBox%1").arg(k));
    }
    // The span is kept rather than copied, so the caller's array must outlive the dialog.
    boxes_ = boxes;
    lastSettings_ = lastSettings;
    // Box 5 is the show-results box that RunColumnAnalysis reads; it starts ticked.
    boxes[5]->setChecked(true);
    connect(boxes[1], &QCheckBox::toggled, this, &GlobalAnalysisDialog::CheckBox1Click);
}

void GlobalAnalysisDialog::FormCreate()
{
    // tableHeld_ pairs this DisableControls with exactly one EnableControls in ReleaseDrawTable.
    if (TTable* data = GameDrawTables[static_cast<int>(game_)]) {
        data->DisableControls();
        tableHeld_ = true;
    }
    // The size is fixed from the layout as it stands now, so the body must already be laid out
    // when FormCreate runs.
    setFixedSize(sizeHint());
    CentreOverGame(this);
    // The byte at lastSettings_ records that the last settings were asked for; only the value 1
    // restores them.
    if (const uint8_t* checks = LastChecks(); checks && checks[lastSettings_] == 1)
        RestoreLastSettings();
}

void GlobalAnalysisDialog::ReleaseDrawTable(bool unfilter)
{
    TTable* data = GameDrawTables[static_cast<int>(game_)];
    // A second call does nothing, so releases from a run and from the destructor do not enable the
    // controls twice.
    if (!tableHeld_ || !data)
        return;
    tableHeld_ = false;
    if (unfilter)
        data->SetFiltered(false);
    data->EnableControls();
}

uint8_t* GlobalAnalysisDialog::LastChecks() const
{
    if (!Settings)
        return nullptr;
    // Sportka and Ze40 keep their own arrays, and every other game shares GlobalChecks.
    switch (game_) {
    case GameId::Sportka:
        return Settings->GlobalChecksS.data();
    case GameId::Ze40:
        return Settings->GlobalChecksZ.data();
    default:
        return Settings->GlobalChecks.data();
    }
}

void GlobalAnalysisDialog::Button1Click()
{
    close();
}

void GlobalAnalysisDialog::Button3Click()
{
    // Not while a run lets the message loop run: the weights dialog would hold it up.
    if (!running_)
        ShowWeightPresets(this);
}

void GlobalAnalysisDialog::CheckBox1Click()
{
    Button3->setEnabled(boxes_[1]->isChecked());
}

void GlobalAnalysisDialog::LastSettingsClick()
{
    // Ticking this box records it in the settings and restores the saved ticks. Unticking clears
    // every box, this one and box 5 included.
    if (boxes_[static_cast<size_t>(lastSettings_)]->isChecked()) {
        if (uint8_t* checks = LastChecks())
            checks[lastSettings_] = 1;
        RestoreLastSettings();
    } else {
        for (size_t k = 1; k < boxes_.size(); ++k)
            boxes_[k]->setChecked(false);
    }
}

void GlobalAnalysisDialog::setActivity(const QString& text)
{
    Label1->setText(text);
    // repaint draws the text at once, without waiting for the event loop.
    Label1->repaint();
}

void GlobalAnalysisDialog::setMaximum(int maximum)
{
    // A maximum of 0 or less becomes 1, since a 0..0 range makes QProgressBar show a busy
    // indicator.
    PB1->setMaximum(std::max(maximum, 1));
    PB1->show();
}

void GlobalAnalysisDialog::setPosition(int position)
{
    // Out-of-range positions are clamped: with maximum 100, a position of 150 shows 100 and -3
    // shows 0.
    PB1->setValue(std::clamp(position, 0, PB1->maximum()));
}

void GlobalAnalysisDialog::SaveLastSettings()
{
    // Boxes 1..size-1 are written as 0 or 1; without settings, nothing is saved.
    if (uint8_t* checks = LastChecks())
        for (size_t k = 1; k < boxes_.size(); ++k)
            checks[k] = boxes_[k]->isChecked() ? 1 : 0;
}

void GlobalAnalysisDialog::RestoreLastSettings()
{
    // A box ticked on the way ("Poslední nastavení") restores nothing a second time.
    const uint8_t* checks = LastChecks();
    if (restoringBoxes_ || !checks)
        return;
    restoringBoxes_ = true;
    // Each setChecked can fire toggled handlers that call back here; the flag stops that re-entry.
    for (size_t k = 1; k < boxes_.size(); ++k)
        boxes_[k]->setChecked(checks[k] == 1);
    restoringBoxes_ = false;
}

void GlobalAnalysisDialog::SetStampHint(QCheckBox* box, int slot, const QString& extra)
{
    // Slot 0 and any slot past the end of Od are skipped, and the box keeps its hint.
    if (!Settings || slot < 1 || slot >= static_cast<int>(Settings->Od.size()))
        return;
    SetHint(box, PeriodStampText(slot) + extra);
}

GlobalAnalysisDialog::StepsEnd GlobalAnalysisDialog::RunTickedSteps(std::span<const AnalysisStep> steps,
    std::span<QCheckBox* const> boxes, const std::function<StatOutcome(const AnalysisStep&)>& compute,
    const QString& d1, const QString& d2)
{
    StepsEnd end;
    for (const AnalysisStep& s : steps) {
        QCheckBox* box = boxes[static_cast<size_t>(s.box)];
        if (!box->isChecked())
            continue;
        SetScreenCursor(crHourGlass);
        StatOutcome outcome = StatOutcome::Failed;
        // The rebuild count is read before the step so that CacheNotMade can tell whether this
        // step began a cache rebuild.
        const int rebuilds = DrawCacheRebuildsBegun(game_);
        // outcome starts as Failed, so a compute that does not complete leaves it Failed.
        Guarded([&] { outcome = compute(s); });
        // notRun sticks: one step with nothing to run marks the whole run.
        end.notRun = end.notRun || outcome == StatOutcome::NotRun;
        if (CacheNotMade(outcome, rebuilds)) {
            end.cacheNotMade = true;
            // The remaining ticked steps are not run and stay ticked.
            break;
        }
        if (outcome == StatOutcome::Done && Settings) {
            // A finished step is unticked and stamped with d1..d2, so the next run skips it unless
            // it is ticked again.
            StampDoneStep(box, s.stamp, d1, d2);
            SetStampHint(box, s.stamp);
        }
    }
    return end;
}

bool GlobalAnalysisDialog::CacheNotMade(StatOutcome outcome, int rebuildsBefore) const
{
    // All four must hold: the step did not finish, settings exist, a rebuild began during the
    // step, and the cache is still stale afterwards.
    return outcome != StatOutcome::Done && Settings && DrawCacheRebuildsBegun(game_) != rebuildsBefore
        && DrawCacheStale(*Settings, game_) != 0;
}

void GlobalAnalysisDialog::RunColumnAnalysis(std::span<const AnalysisStep> steps,
    const std::function<StatOutcome(const AnalysisStep&)>& compute, const std::function<void(bool show)>& resultsReady,
    const std::function<void()>& afterSteps)
{
    // The ticks are saved before the run because finished steps get unticked.
    SaveLastSettings();
    StepsEnd end;
    if (Settings) {
        // The period is read once, so every step of this run is stamped with the same dates.
        const QString d1 = PeriodStart(*Settings, game_), d2 = PeriodEnd(*Settings, game_);
        end = RunTickedSteps(steps, boxes_, compute, d1, d2);
    }
    // The gauge and activity line are cleared before afterSteps runs and before any message
    // appears.
    ClearProgress();
    if (afterSteps)
        afterSteps();
    // Without the period's draws the run has nothing new for the Statistika tab: the window stays.
    if (ReportEmptyPeriod(end.notRun) || end.cacheNotMade) {
        SetScreenCursor(crDefault);
        return;
    }
    // The Statistika tab reloads the new results, and shows them when asked to.
    const bool show = boxes_[5]->isChecked();
    if (resultsReady)
        resultsReady(show);
    SetScreenCursor(crDefault);
    if (show)
        close();
}

void GlobalAnalysisDialog::SetStepHints(std::span<const AnalysisStep> steps)
{
    for (const AnalysisStep& s : steps)
        SetStampHint(boxes_[static_cast<size_t>(s.box)], s.stamp);
}

void GlobalAnalysisDialog::StampDoneStep(QCheckBox* box, int slot, const QString& d1, const QString& d2)
{
    box->setChecked(false);
    // Settings is used unchecked; RunTickedSteps calls this only when Settings exists.
    Settings->Od[static_cast<size_t>(slot)] = d1;
    Settings->Do[static_cast<size_t>(slot)] = d2;
}

bool GlobalAnalysisDialog::ReportEmptyPeriod(bool notRun)
{
    if (!notRun || !Settings)
        return false;
    TSInit& s = *Settings;
    // A period with at least one draw and both ends set is not empty, so no message is shown.
    if (PeriodDrawCount(s, game_) >= 1 && !PeriodStart(s, game_).isEmpty() && !PeriodEnd(s, game_).isEmpty())
        return false;
    // A draw table holding no draws at all gets no message here either.
    if (const TTable* data = GameDrawTables[static_cast<int>(game_)]; data && !DrawTableHoldsDraws(*data))
        return false;
    SetScreenCursor(crDefault);
    MessageDlg(GlobalAnalysisNoDrawsText, MsgType::Warning, mbOK);
    return true;
}

void GlobalAnalysisDialog::LayOutBody(
    QLayout* groups, QCheckBox* showResults, QCheckBox* lastSettings, QPushButton* run, QPushButton* leave)
{
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lastSettings);
    buttons->addStretch();
    buttons->addWidget(run);
    buttons->addWidget(leave);
    // Body takes this layout, so the method is run once per dialog.
    auto* v = new QVBoxLayout(Body);
    v->addLayout(groups);
    v->addWidget(showResults);
    v->addWidget(Label1);
    v->addWidget(PB1);
    v->addLayout(buttons);
}

void GlobalAnalysisDialog::ClearProgress()
{
    Label1->clear();
    Label1->repaint();
    PB1->hide();
    // The value is reset to 0 so the next run's gauge starts empty.
    PB1->setValue(0);
}
