// The 5 ze 40 own analysis window: the grid of a computation, the leading numbers only, the
// clipboard insertion and its refusals, the rounding of the shown values and an empty period.
#include "ZStatFixture.h"
#include "ZStatOracle.h"

#include "support/TestSupport.h"
#include "ze40/F_ZVlastni.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each test gets test settings, a current cache of 80 random draws (seed 51, about one in four a
// repeat), an empty prompt log and a fresh window.
class ZVlastniWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTestSettings(settings);
        draws = zoracle::RandomHistoryZ(80, 51, 4);
        UseCurrentDrawCacheZ(settings, draws);
        Prompts().messages.clear();
        window = std::make_unique<TZVlastni>();
    }
    void TearDown() override
    {
        // The window is destroyed before the clipboard pointer and the Settings pointer are
        // cleared.
        window.reset();
        Ze40ChosenNumbersClipboard = nullptr;
        Settings = nullptr;
    }
    void Type(std::initializer_list<const char*> texts)
    {
        // Fills the edits from the first one on; edits beyond the given texts keep what they held.
        int i = 0;
        for (const char* t : texts)
            window->Edits[static_cast<size_t>(i++)]->setText(QString::fromLatin1(t));
    }
    QString Cell(int row, int column) const
    {
        const QTableWidgetItem* item = window->StringGrid1->item(row, column);
        return item ? item->text() : QString();
    }
    TSInit settings;
    DrawList draws;
    std::unique_ptr<TZVlastni> window;
};

TEST_F(ZVlastniWindow, ThreeNumbersFillTheirRowsAndTheDateList)
{
    Type({ "7", "19", "33" });
    window->Button2Click();
    ASSERT_EQ(window->ChosenCount(), 3);
    // Row 0 is the whole set and rows 1..3 are the chosen numbers in typed order; the rows after
    // them stay empty.
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Všechny"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("číslo 7"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("číslo 33"));
    EXPECT_TRUE(Cell(4, 0).isEmpty());
    EXPECT_TRUE(Cell(5, 1).isEmpty());
    // The oracle runs with weights 30, 45, 0 and 25 for Četnost, Nepadlo, Za sebou and Rozdíl;
    // grid column 1 holds Četnost and column 7 the points, with row 2 belonging to 19.
    const zoracle::Chosen expected = zoracle::ChosenNumbers(draws, { 7, 19, 33 }, 30, 45, 0, 25);
    EXPECT_EQ(Cell(1, 1), QString::number(expected.rows[0].v[0]));
    EXPECT_EQ(Cell(2, 7), QString::number(expected.rows[1].v[6]));
    ASSERT_EQ(window->ComboBox1->count(), expected.lines.size());
    EXPECT_EQ(window->ComboBox1->itemText(0), expected.lines[0]);
    EXPECT_EQ(window->ComboBox1->currentIndex(), 0);
    EXPECT_TRUE(window->StringGrid1->isVisibleTo(window.get()));
}

TEST_F(ZVlastniWindow, OnlyTheLeadingNumbersCountAndBadOnesComputeNothing)
{
    // An empty edit ends the list, so the 30 after it is ignored.
    Type({ "12", "", "30" });
    window->Button2Click();
    EXPECT_EQ(window->ChosenCount(), 1);
    EXPECT_EQ(window->result().numbers, std::vector<int> { 12 });

    // A repeated number, or one above 40, computes nothing and hides the grid.
    Type({ "12", "12", "" });
    window->Button2Click();
    EXPECT_EQ(window->ChosenCount(), 0);
    EXPECT_FALSE(window->StringGrid1->isVisibleTo(window.get()));
    Type({ "41", "", "" });
    window->Button2Click();
    EXPECT_EQ(window->ChosenCount(), 0);
}

TEST_F(ZVlastniWindow, ClipboardTakesOnlyAComputedSetOfFive)
{
    struct FakeClipboardZ : ChosenNumbersClipboard {
        int rows = 0;
        std::vector<std::pair<std::vector<int>, bool>> stored;
        int rowCount() const override { return rows; }
        int capacity() const override { return 5000; }
        void showFull() override { }
        void store(const std::vector<int>& numbers, bool replace) override { stored.emplace_back(numbers, replace); }
    } clip;
    Ze40ChosenNumbersClipboard = &clip;
    auto& stored = clip.stored;
    int& rows = clip.rows;
    // Before any computation, and again with only four numbers, the insertion is refused with a
    // message and nothing is stored.
    window->Vloitdoschrnky1Click();
    Type({ "1", "2", "3", "4" });
    window->Button2Click();
    window->Vloitdoschrnky1Click();
    EXPECT_EQ(Prompts().texts(),
        (QStringList {
            QStringLiteral("Nelze vložit čísla do schránky bez provedení výpočtu !"), OnlyFiveNumbersMessageZ }));
    EXPECT_TRUE(stored.empty());

    // An empty clipboard asks nothing; one that holds rows asks, and "No" appends.
    Type({ "9", "3", "40", "21", "17" });
    window->Button2Click();
    window->Vloitdoschrnky1Click();
    // The first store replaces; Cancel at the second question stores nothing, which leaves two
    // stores and four prompts.
    rows = 1;
    Prompts().answers.push_back(mrNo);
    window->Vloitdoschrnky1Click();
    Prompts().answers.push_back(mrCancel);
    window->Vloitdoschrnky1Click();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].first, (std::vector<int> { 9, 3, 40, 21, 17 }));
    EXPECT_TRUE(stored[0].second);
    EXPECT_FALSE(stored[1].second);
    EXPECT_EQ(Prompts().texts().size(), 4);
}

TEST_F(ZVlastniWindow, ShownValuesRoundHalvesToEven)
{
    ChosenRowZ r;
    r.cet = 3;
    r.nep = -1;
    r.prumer = 2.125; // 212.5 hundredths
    r.rozdil = 4;
    r.odchylka = 0.0625; // 62.5 thousandths
    r.zas = 1;
    r.body = 57;
    // Values print with a decimal comma and halves round to even: 212.5 hundredths become 2,12,
    // 62.5 thousandths 0,062 and 187.5 thousandths 0,188; Nep -1 is shown as it is.
    EXPECT_EQ(ChosenRowTextsZ(r),
        (QStringList { "3", "-1", QStringLiteral("2,12"), "4", QStringLiteral("0,062"), "1", "57" }));
    r.odchylka = 0.1875;
    EXPECT_EQ(ChosenRowTextsZ(r)[4], QStringLiteral("0,188"));
}

TEST_F(ZVlastniWindow, APeriodWithoutDrawsIsToldBeforeTheWindowCloses)
{
    // A period setting of 0 draws leaves nothing to compute, so the message is given and no
    // numbers are counted.
    settings.DniZ = 0;
    settings.ZmenaZ = 1;
    window->show();
    Type({ "5" });
    window->Button2Click();
    EXPECT_EQ(Prompts().texts(), QStringList { NoDrawsInPeriodMessageZ });
    EXPECT_EQ(window->ChosenCount(), 0);
}

} // namespace
