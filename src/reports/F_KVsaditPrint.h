#pragma once
// The print of a stake plan: one line per day under the plan's inputs, previewed before printing.
#include "platform/Report.h"

#include <QString>
#include <QStringList>

#include <vector>

struct StakePlanPrint {
    int k = 0;
    QString multiplier, days, startStake;
    /// The grid's rows: Den, Datum, Vsazeno, Plán. výhra, Zisk, Zisk v %, Celkem ve hře, Skut. výhra.
    std::vector<QStringList> rows;
};

/// The report of a plan over buffer (the rows as texts under C1..C6, Por1, Por2), laid out whole.
TQuickRep StakePlanReport(const StakePlanPrint& p, const ReportRows* buffer);
/// Fills the buffer with the plan's rows.
void FillStakePlanBuffer(ReportRowBuffer& buffer, const StakePlanPrint& p);
/// Shows the print preview of the plan.
void PreviewStakePlan(const StakePlanPrint& p);
