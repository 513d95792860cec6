/*
 * Checks that a bet dialog whose date lookup throws on the first call still handles a later
 * calendar change. FailingDateDialog builds its controls in its constructor, counts lookups, and
 * leaves every other override empty.
 */
#include "platform/Errors.h"
#include "shell/bets/BetDialogParts.h"

#include <gtest/gtest.h>

namespace
{

// A bet dialog whose date lookup fails the first time it is asked.
class FailingDateDialog : public TBetDialog
{
public:
    FailingDateDialog() { buildControls({ 2, 3, 4, 5, 6 }, 5, QStringLiteral("Vyberte hráče")); }
    int lookups = 0;
    bool CheckBetNumbers(int) override { return true; }
    void ShowPrice() override { }

protected:
    ChosenBetDate chooseBetDate(const QDate& chosen) override
    {
        if (++lookups == 1)
            throw InOutError(QStringLiteral("Soubor Data.db nelze přečíst"));
        return { chosen, false };
    }
    void readNumbers() override { }
    bool editKey(int, QKeyEvent*) override { return false; }
    QWidget* nextOnEnter(QObject*) const override { return nullptr; }
    void firstShown() override { }
    bool ownAnalysis() const override { return false; }
    TBetsTab* betsTab() const override { return nullptr; }
};

} // namespace

TEST(BetDialog, ADateLookupThatFailsLeavesTheCalendarAnswering)
{
    FailingDateDialog dialog;
    EXPECT_ANY_THROW(dialog.CalendarChange());
    // This second call must reach chooseBetDate again. A count of 2 shows that the failed first
    // call did not block it.
    dialog.CalendarChange();
    EXPECT_EQ(dialog.lookups, 2) << "the calendar stayed busy after the failed lookup";
}
