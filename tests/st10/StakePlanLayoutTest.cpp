// The stake plan window shows every heading of its plan whole.
#include "St10Fixture.h"

#include "platform/Table.h"
#include "st10/F_DataM.h"
#include "st10/F_KVsadit.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{
using StakePlanLayout = St10Test;

TEST_F(StakePlanLayout, PlanHeadingsShowWhole)
{
    ASSERT_TRUE(Start());
    // A prize of 50 for 3 numbers bet and 3 hit gives the plan a prize to compute from.
    TTable& prizes = DataM->Tabulka;
    prizes.Append();
    prizes.FieldByName("Vsazeno").SetAsInteger(3);
    prizes.FieldByName("Uhodnuto").SetAsInteger(3);
    prizes.FieldByName("Sazba").SetAsInteger(50);
    prizes.Post();
    {
        // The inner scope destroys the window before Stop.
        TKVsadit w;
        w.Edit1->setText("3");
        w.Edit2->setText("1.5");
        w.Edit3->setText("30");
        // Button2Click builds the plan from the inputs, so the row count of 30 comes from Edit3.
        w.Button2Click();
        LayOut(&w);
        ASSERT_EQ(w.StringGrid->rowCount(), 30);
        ExpectHeadingsFit(w.StringGrid);
    }
    Stop();
}
} // namespace
