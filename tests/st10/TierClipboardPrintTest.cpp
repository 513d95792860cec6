/*
 * Tests the tier clipboard print by swapping the report print sink for one that records the
 * rendered pages, then reading their texts back per band row. CapturedTierPrint installs its sink
 * when built and puts the previous sink back when destroyed, so it must outlive the print call.
 * The test prints five sum records, checks how they split between the left and right halves of
 * each line, checks the header labels, and checks that an empty clipboard prints nothing.
 */
#include "reports/F_TiskA.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
struct CapturedTierPrint {
    std::vector<ReportPage> pages;
    ReportPrintSink previous;
    CapturedTierPrint()
    {
        previous = SetReportPrintSink([this](const TQuickRep&, const std::vector<ReportPage>& p) { pages = p; });
    }
    ~CapturedTierPrint() { SetReportPrintSink(previous); }

    std::vector<QStringList> lines(const QStringList& names) const
    {
        std::vector<QStringList> out;
        for (const ReportPage& p : pages) {
            // Starting at -1 makes the first item that has a row open a line; items with a
            // negative row are not in a row and are skipped.
            int row = -1;
            for (const ReportItem& i : p.items) {
                if (i.row < 0)
                    continue;
                // A new line opens at each change of row even when none of its items is named, so
                // the line count equals the number of band rows.
                if (i.row != row) {
                    out.emplace_back();
                    row = i.row;
                }
                if (names.contains(i.name))
                    out.back() << i.text;
            }
        }
        return out;
    }
    QString text(const QString& name) const
    {
        for (const ReportItem& i : pages.at(0).items)
            if (i.name == name)
                return i.text;
        // The marker makes a missing label show up in the failed assertion rather than as an empty
        // text.
        return QStringLiteral("<none>");
    }
};
} // namespace

TEST(TierClipboardPrint, FiveRowsPutThreeLeftAndTwoRight)
{
    ClipboardRows rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back(MakeSumRecord({ k, k + 10, k + 20, k + 30, k + 35, k + 40 }, QString::number(k % 6)));
    CapturedTierPrint cap;
    ASSERT_TRUE(PrintTierClipboard(rows, QStringLiteral("Sportka"), nullptr));
    const auto lines = cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipC1"), QStringLiteral("ClipC6"),
        QStringLiteral("ClipPor1"), QStringLiteral("ClipCet1"), QStringLiteral("ClipP2"), QStringLiteral("ClipRoz1"),
        QStringLiteral("ClipCet2"), QStringLiteral("ClipNep2"), QStringLiteral("ClipZas2") });
    // Five rows over two halves give three lines. Each record's sum grows by 6 per k: k = 1 gives
    // 1+11+21+31+36+41 = 141, and its win text k % 6 is just k.
    ASSERT_EQ(lines.size(), 3u);
    // In layout order: P1 C1 C6 Por1 (sum) Cet1 (win) | P2 Roz1 (first number) Cet2 (sixth) Nep2 (sum) Zas2 (win).
    EXPECT_EQ(lines[0], QStringList({ "1.", "1", "41", "141", "1", "4.", "4", "44", "159", "4" }));
    EXPECT_EQ(lines[1], QStringList({ "2.", "2", "42", "147", "2", "5.", "5", "45", "165", "5" }));
    // The third line has no right-hand record, so its five right fields are empty.
    EXPECT_EQ(lines[2], QStringList({ "3.", "3", "43", "153", "3", "", "", "", "", "" }));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel2")), QStringLiteral("Schránka čísel hra Sportka - celkem 5 vět"));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel7")),
        QStringLiteral("pořadí   č.1    č.2    č.3   č.4    č.5   č.6  suma    výhra"));
    // The empty clipboard prints nothing.
    EXPECT_FALSE(PrintTierClipboard({ EmptyClipboardMarker() }, QStringLiteral("Sportka"), nullptr));
}
