/*
 * Checks that CompareCzech orders each pair of strings the way a Czech reader lists them, and that
 * SortCzech applies the same order to a whole list.
 */
#include "platform/CzechOrder.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

// Each pair in the order a Czech reader lists it; code point order gets every one of these wrong.
TEST(CzechOrder, CzechLettersAccentsAndCase)
{
    // Ch sorts after H as a letter of its own, Ď sorts with D, Ú sorts with U, case only breaks a
    // tie with uppercase first, and a shorter prefix comes first.
    const std::vector<std::pair<QString, QString>> ordered = {
        { "Cena", "Čtyřka" },
        { "Čtyřka", "Dva" },
        { "Hora", "Chata" },
        { "Chata", "Ivo" },
        { "Sada", "Šance" },
        { "Šance", "Tip" },
        { "Rum", "Řada" },
        { "Zuzana", "Žofie" },
        { "Ďas", "Dub" },
        { "Účet", "Vesna" },
        { "abeceda", "Abraham" },
        { "Novy", "Šance" },
        { "Rozpis 1", "rozpis 1" },
        { "Rozpis 1", "Rozpis 10" },
    };
    // Each pair is checked in both directions, so a comparison that only returns a nonzero value
    // cannot pass.
    for (const auto& [a, b] : ordered) {
        EXPECT_LT(CompareCzech(a, b), 0) << a.toStdString() << " < " << b.toStdString();
        EXPECT_GT(CompareCzech(b, a), 0) << b.toStdString() << " > " << a.toStdString();
    }
    EXPECT_EQ(CompareCzech("Šance", "Šance"), 0);

    QStringList names { "Tip", "Šance", "Novy", "Čtyřka", "Chata", "Cena", "Hora", "Sada", "Dva", "Ivo" };
    SortCzech(names);
    EXPECT_EQ(names, (QStringList { "Cena", "Čtyřka", "Dva", "Hora", "Chata", "Ivo", "Novy", "Sada", "Šance", "Tip" }));
}
