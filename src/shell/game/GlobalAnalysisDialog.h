#pragma once
// What the games' global analysis windows share: the status label and gauge that the statistics
// report to, the buttons, the boxes whose states the last settings keep, the period-stamp hints,
// and the draw table held still while the window is open.
#include "common/StatRun.h"
#include "platform/Progress.h"
#include "shell/dialogs/DialogSupport.h"

#include <cstdint>
#include <functional>
#include <span>

/// Shown when a run found no draw in the analysis period: nothing was written or stamped.
inline const QString GlobalAnalysisNoDrawsText
    = NoDrawsInPeriodText + QStringLiteral(". Období nastavte v nabídce \"Analýza-Počet dní\" !!!");

class QCheckBox;
class QLayout;
class QPushButton;
class QLabel;
class QProgressBar;

class GlobalAnalysisDialog : public GameDialog, public Progress
{
    Q_OBJECT
public:
    /// One statistic of a run: its box, what it computes (a mode, or the areas of a size) and its
    /// period-stamp slot.
    struct AnalysisStep {
        int box;
        bool areas;
        int arg;
        int stamp;
    };
    GlobalAnalysisDialog(QWidget* parent, GameId game, const QString& caption, int helpContext);
    /// Resumes the draw table's controls and switches its filter off, unless released already.
    ~GlobalAnalysisDialog() override;

    QLabel* Label1; // the statistic running, "zápis dat ..."
    QProgressBar* PB1; // hidden until a statistic shows its progress
    QPushButton* Button1; // "&Opustit"
    QPushButton* Button2; // "&Výpočet"
    QPushButton* Button3; // "&Body", enabled with box 1

    /// The boxes' states become the game's last settings, and back.
    void SaveLastSettings();
    void RestoreLastSettings();

    // Progress: the label and the gauge show what the statistics report.
    void setActivity(const QString& text) override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;

    /// The period-stamp slot of box in steps, 0 for a box that is no statistic.
    template <class Step> static int StampIndexOf(std::span<const Step> steps, int box)
    {
        for (const Step& s : steps)
            if (s.box == box)
                return s.stamp;
        return 0;
    }

public slots:
    void Button1Click();
    void Button3Click();
    void CheckBox1Click();

protected:
    /// Makes boxes[1..] with the captions of the same index ("CheckBox<k>"; index 0 unused), ticks
    /// box 5 (show the results) and lets box 1 enable "&Body". lastSettings is the index of the box
    /// "Poslední nastavení".
    void MakeCheckBoxes(std::span<QCheckBox*> boxes, std::span<const char* const> captions, int lastSettings);
    /// After the connections: holds the draw table's controls still, centres the window over the
    /// game and restores the last settings when the user keeps them.
    void FormCreate();
    /// Ticked, the box of the last settings restores them and keeps doing so; unticked, it clears
    /// every box.
    void LastSettingsClick();
    /// Resumes the draw table's controls, once; unfilter also switches its filter off.
    void ReleaseDrawTable(bool unfilter);
    /// Sets the hint of box from the period stamp Od/Do of slot, with extra appended.
    static void SetStampHint(QCheckBox* box, int slot, const QString& extra = {});
    /// Lays the body out: the groups of boxes, the box that shows the results, the activity label
    /// and gauge, then the box of the last settings beside the run and close buttons.
    void LayOutBody(
        QLayout* groups, QCheckBox* showResults, QCheckBox* lastSettings, QPushButton* run, QPushButton* leave);
    /// After a run: the label emptied, the gauge hidden and at 0.
    void ClearProgress();

    /// How a run of the ticked statistics ended.
    struct StepsEnd {
        bool notRun = false; // a statistic computed nothing
        bool cacheNotMade = false; // the draw cache could not be made: the run stopped there
    };
    /// Runs the statistics of the ticked boxes in the order of steps, each under the hourglass and
    /// its own error guard, so that a failure of its files ends only that statistic; a draw cache
    /// that could not be made (its message said once) ends the run, as no later statistic has draws.
    /// Only a statistic that wrote its files is unticked and stamped with the period d1..d2 (a failed
    /// or empty one keeps the stamp of the files it left).
    StepsEnd RunTickedSteps(std::span<const AnalysisStep> steps, std::span<QCheckBox* const> boxes,
        const std::function<StatOutcome(const AnalysisStep&)>& compute, const QString& d1, const QString& d2);
    /// Whether a statistic that ended with outcome tried to rebuild the draw cache (the count of
    /// rebuilds was rebuildsBefore) and left it stale: an empty draw table or period, or a cache
    /// that cannot be written.
    bool CacheNotMade(StatOutcome outcome, int rebuildsBefore) const;
    /// "&Výpočet" of a column game: the boxes kept as the last settings, the ticked steps run over
    /// the game's analysis period and the progress cleared, then afterSteps; unless the period held
    /// no draw, resultsReady hands the results to the game (show: box 5 "Automaticky po výpočtu
    /// zobrazit výsledky" ticked) and the window closes when they are to be shown. A run stopped by
    /// the draw cache hands nothing over and keeps the window open.
    void RunColumnAnalysis(std::span<const AnalysisStep> steps,
        const std::function<StatOutcome(const AnalysisStep&)>& compute,
        const std::function<void(bool show)>& resultsReady, const std::function<void()>& afterSteps = {});
    /// Sets each step's box hint from its period stamp.
    void SetStepHints(std::span<const AnalysisStep> steps);
    /// A statistic that wrote its files: its box unticked and its period stamp Od/Do of slot set to
    /// d1..d2 (Settings present).
    static void StampDoneStep(QCheckBox* box, int slot, const QString& d1, const QString& d2);
    /// After a run in which a statistic computed nothing (notRun): when the game's analysis period
    /// holds no draw, tells the user so and where the period is set, and returns true; the run then
    /// has nothing new for the Statistika tab. An empty draw table is not told again here: the
    /// cache rebuild has said so.
    bool ReportEmptyPeriod(bool notRun);

    /// True while a run lets the message loop run.
    bool running_ = false;

private:
    /// The game's last settings in Settings (indexes as the boxes), nullptr without Settings.
    uint8_t* LastChecks() const;

    GameId game_;
    std::span<QCheckBox*> boxes_;
    int lastSettings_ = 0;
    bool tableHeld_ = false;
    bool restoringBoxes_ = false;
};
