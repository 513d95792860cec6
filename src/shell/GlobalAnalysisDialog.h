#pragma once
// What the games' global analysis windows share: the status label and gauge that the statistics
// report to, the boxes whose states the last settings keep, and the period-stamp hints.
#include "platform/Progress.h"
#include "shell/DialogSupport.h"

#include <cstdint>
#include <span>

class QCheckBox;
class QLabel;
class QProgressBar;

class GlobalAnalysisDialog : public GameDialog, public Progress
{
    Q_OBJECT
public:
    explicit GlobalAnalysisDialog(QWidget* parent = nullptr);

    QLabel* Label1; // the statistic running, "zápis dat ..."
    QProgressBar* PB1; // hidden until a statistic shows its progress

    // Progress: the label and the gauge show what the statistics report.
    void setActivity(const QString& text) override;
    void setMaximum(int maximum) override;
    void setPosition(int position) override;

protected:
    /// states[k] := 1 for a ticked boxes[k], else 0 (index 0 unused).
    static void SaveBoxStates(std::span<QCheckBox* const> boxes, uint8_t* states);
    /// boxes[k] ticked exactly when states[k] is 1, in ascending order of k (index 0 unused).
    static void RestoreBoxStates(std::span<QCheckBox* const> boxes, const uint8_t* states);
    /// Sets the hint of box from the period stamp Od/Do of slot, with extra appended.
    static void SetStampHint(QCheckBox* box, int slot, const QString& extra = {});
    /// After a run: the label emptied, the gauge hidden and at 0.
    void ClearProgress();
};
