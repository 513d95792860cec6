#pragma once
// A progress bar as the gauge of a long computation.
#include "platform/Progress.h"

#include <QProgressBar>

#include <algorithm>

class GaugeProgress : public Progress
{
public:
    /// show: the maximum shows the bar and repaints it. hundredths: the maximum also starts it at 0,
    /// and a position is painted only at each hundredth of the maximum and at the end.
    explicit GaugeProgress(QProgressBar* bar, bool show = false, bool hundredths = false)
        : bar_(bar)
        , show_(show)
        , hundredths_(hundredths)
    {
    }
    void setMaximum(int m) override
    {
        bar_->setMaximum(std::max(m, 1));
        if (hundredths_) {
            bar_->setValue(0);
            step_ = std::max(1, m / 100);
        }
        if (show_) {
            bar_->setVisible(true);
            bar_->repaint();
        }
    }
    void setPosition(int p) override
    {
        if (p % step_ != 0 && p != bar_->maximum())
            return;
        bar_->setValue(std::min(p, bar_->maximum()));
        bar_->repaint();
    }

private:
    QProgressBar* bar_;
    bool show_;
    bool hundredths_;
    int step_ = 1;
};
