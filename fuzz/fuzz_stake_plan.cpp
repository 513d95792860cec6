// Stake plans ("*.kvs"): checked whole when read, then recalculated and shown as the window does.
#include "FuzzSupport.h"

#include "st10/StakePlan.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzInit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString why;
    const std::optional<StakePlan> plan = DecodeStakePlan(FuzzBytes(data, size), &why);
    if (!plan) {
        FUZZ_CHECK(!why.isEmpty());
        return 0;
    }
    FUZZ_CHECK(plan->k >= 1 && plan->k <= 10);
    FUZZ_CHECK(!plan->rows.empty() && plan->rows.size() <= StakePlanMaxDays);
    // A plan read is written back to the same plan.
    const std::optional<StakePlan> again = DecodeStakePlan(EncodeStakePlan(*plan));
    FUZZ_CHECK(again && again->k == plan->k && again->rows.size() == plan->rows.size());
    for (size_t i = 0; i < plan->rows.size(); ++i) {
        const StakePlanRow &a = plan->rows[i], &b = again->rows[i];
        FUZZ_CHECK(a.day == b.day && a.date == b.date && a.stake == b.stake && a.realWin == b.realWin);
    }
    // The window recalculates from a changed row and shows every value.
    StakePlan changed = *plan;
    RecalculatePlan(changed, static_cast<int>(size % changed.rows.size()));
    for (const StakePlanRow& r : changed.rows)
        for (const long double v : { r.stake, r.planned, r.profit, r.profitPercent, r.balance, r.realWin })
            PlanValueText(v);
    return 0;
}
