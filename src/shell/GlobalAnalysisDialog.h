#pragma once
// What the games' global analysis windows share: the status label and gauge that the statistics
// report to, the boxes whose states the last settings keep, and the period-stamp hints.
#include "common/StatRun.h"
#include "platform/Progress.h"
#include "shell/DialogSupport.h"

#include <cstdint>
#include <functional>
#include <span>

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
    explicit GlobalAnalysisDialog(QWidget* parent = nullptr);

    QLabel* Label1; // the statistic running, "zápis dat ..."
    QProgressBar* PB1; // hidden until a statistic shows its progress

    // Progress: the label and the gauge show what the statistics report.
    void setActivity(const QString& text) override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;

protected:
    /// Makes boxes[1..] with the captions of the same index ("CheckBox<k>"; index 0 unused).
    void MakeCheckBoxes(std::span<QCheckBox*> boxes, std::span<const char* const> captions);
    /// states[k] := 1 for a ticked boxes[k], else 0 (index 0 unused).
    static void SaveBoxStates(std::span<QCheckBox* const> boxes, uint8_t* states);
    /// boxes[k] ticked exactly when states[k] is 1, in ascending order of k (index 0 unused). A
    /// box ticked on the way ("Poslední nastavení") restores nothing a second time.
    void RestoreBoxStates(std::span<QCheckBox* const> boxes, const uint8_t* states);
    /// Sets the hint of box from the period stamp Od/Do of slot, with extra appended.
    static void SetStampHint(QCheckBox* box, int slot, const QString& extra = {});
    /// Lays the body out: the groups of boxes, the box that shows the results, the activity label
    /// and gauge, then the box of the last settings beside the run and close buttons.
    void LayOutBody(
        QLayout* groups, QCheckBox* showResults, QCheckBox* lastSettings, QPushButton* run, QPushButton* leave);
    /// After a run: the label emptied, the gauge hidden and at 0.
    void ClearProgress();

    /// Runs the statistics of the ticked boxes in the order of steps, each under the hourglass and
    /// its own error guard, so that a failure ends only that statistic. Only a statistic that wrote
    /// its files is unticked and stamped with the period d1..d2 (a failed or empty one keeps the
    /// stamp of the files it left).
    void RunTickedSteps(std::span<const AnalysisStep> steps, std::span<QCheckBox* const> boxes,
        const std::function<StatOutcome(const AnalysisStep&)>& compute, const QString& d1, const QString& d2);

private:
    bool restoringBoxes_ = false;
};
