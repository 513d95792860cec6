/*
 * Checks the pure helpers behind the statistics panels: reading a class list item back into its
 * class and count, turning a record count and a page size into a page count, and the per-type sort
 * lists, captions and missing-file message. Each case table pairs an input with its expected
 * result, and a failing check prints the input.
 */
#include "st10/StatPanels.h"

#include <gtest/gtest.h>

TEST(StatPanels, ClassItems)
{
    // Items that name no class, such as "Vše" or an empty string, must give empty optionals for
    // both class and count.
    const struct {
        QString item;
        std::optional<long long> cls, count;
    } cases[] = {
        { "  5          123 x", 5, 123 },
        { "opak.  3 č.   12 x", 3, 12 },
        { "Vše", std::nullopt, std::nullopt },
        { "", std::nullopt, std::nullopt },
    };
    for (const auto& c : cases) {
        const ClassItem i = ParseClassItem(c.item);
        EXPECT_EQ(i.cls, c.cls) << c.item.toStdString();
        EXPECT_EQ(i.count, c.count) << c.item.toStdString();
    }
}

TEST(StatPanels, PageCounts)
{
    const struct {
        std::optional<long long> n, size;
        int pages;
    } cases[] = { { 30, 15, 3 }, { 5, 15, 2 }, { 31, 15, 3 }, { 123, 15, 9 }, { 10, 15, 2 }, { std::nullopt, 15, 1 },
        { 0, 15, 1 }, { 20, std::nullopt, 1 } };
    // The table fixes the results; any missing count, a count of zero or a missing size gives a
    // single page.
    for (const auto& c : cases)
        EXPECT_EQ(PageCountOf(c.n, c.size), c.pages) << c.n.value_or(-1) << "/" << c.size.value_or(-1);
}

TEST(StatPanels, TypesAndMessages)
{
    EXPECT_EQ(StatTypeInfoOf(1).sortItems.size(), 6);
    EXPECT_EQ(StatTypeInfoOf(2).sortItems.size(), 7);
    EXPECT_EQ(StatTypeInfoOf(3).sortItems.size(), 6);
    EXPECT_EQ(StatTypeInfoOf(7).item, QStringLiteral("Výskyt v oblasti 16 čísel"));
    EXPECT_EQ(MissingFilesMessage(1),
        QStringLiteral("                  Nenalezeny potřebné soubory !!!\rNutné spustit v "
                       "nabídce \"Analýza-Globální\" analýzu dvojic."));
}
