/*
 * Drives report printing through a sink that captures pages instead of printing them. Each test
 * builds clipboard rows or a statistics grid, calls a print function and reads the captured items
 * back. CapturedPrint swaps its own sink in when it is built and puts the previous one back when
 * it goes, so it must live across the print call. Its lines() turns the flat item list into one
 * entry per detail row, which is how the two-column layouts are checked: the first half of the
 * rows on the left, the rest on the right.
 */
#include "reports/F_TiskA.h"

#include "st10/F_DataM.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Captures the pages of the next print.
struct CapturedPrint {
    // Holds the last print only: each print replaces the pages of the one before.
    std::vector<ReportPage> pages;
    // The report's showProgress flag at print time; the tests expect it set only above 500 rows.
    bool progress = false;
    // Counts calls of the sink, so a refused print can be told from one that printed nothing.
    int prints = 0;
    // The sink installed before this one, as SetReportPrintSink returns it; the destructor puts it
    // back.
    ReportPrintSink previous;
    CapturedPrint()
    {
        // The lambda captures this, so the object must outlive every print made while its sink is
        // installed.
        previous = SetReportPrintSink([this](const TQuickRep& r, const std::vector<ReportPage>& p) {
            pages = p;
            progress = r.showProgress;
            ++prints;
        });
    }
    ~CapturedPrint() { SetReportPrintSink(previous); }

    // The detail lines: for each detail row, the texts of the named items.
    std::vector<QStringList> lines(const QStringList& names) const
    {
        std::vector<QStringList> out;
        for (const ReportPage& p : pages) {
            // Reset on each page: a row that starts a new page opens a new line even if its index
            // equals the last row of the page before.
            int row = -1;
            for (const ReportItem& i : p.items) {
                // Items with a negative row (titles, headings, page bands) belong to no detail
                // line.
                if (i.row < 0)
                    continue;
                if (i.row != row) {
                    // A line opens whenever the row index changes, even if none of its items is
                    // named, so such a row still yields an empty list.
                    out.emplace_back();
                    row = i.row;
                }
                // Texts are added in the order items lie on the page, so the expected lists follow
                // the layout order, not the order of names.
                if (names.contains(i.name))
                    out.back() << i.text;
            }
        }
        return out;
    }
    QString text(const QString& name) const
    {
        // Only the first page is searched.
        for (const ReportItem& i : pages.at(0).items)
            if (i.name == name)
                return i.text;
        // A marker no printed text equals, so a test can assert that an item is not on the page at
        // all.
        return QStringLiteral("<none>");
    }
};

// A clipboard row: numbers k*10+1.. for a count, the win text in column 11.
QStringList clipRow(int k)
{
    QStringList r;
    for (int c = 0; c < 10; ++c)
        r << (c < 3 ? QString::number(k * 3 + c) : QString());
    // Column 10 holds "3" and column 11 the win text, "4 Kč" for k = 4.
    r << QStringLiteral("3") << QStringLiteral("%1 Kč").arg(k);
    return r;
}

std::vector<QStringList> clipRows(int n)
{
    std::vector<QStringList> rows;
    // Rows are numbered from 1, so clipRows(5) gives first numbers 3, 6, 9, 12 and 15.
    for (int k = 1; k <= n; ++k)
        rows.push_back(clipRow(k));
    return rows;
}
} // namespace

TEST(TiskA, ClipboardOfFiveRowsPrintsTwoHalves)
{
    CapturedPrint cap;
    ASSERT_TRUE(PrintClipboard(clipRows(5), QStringLiteral("Šťastných 10")));
    const auto lines = cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipP2"), QStringLiteral("ClipC1"),
        QStringLiteral("ClipRoz1"), QStringLiteral("ClipVyh2") });
    // Five rows fold into (5 + 1) / 2 = 3 lines: rows 1 to 3 on the left, rows 4 and 5 on the
    // right.
    ASSERT_EQ(lines.size(), 3u);
    // P1, C1, P2, Roz1 (the right half's first number), Vyh2 in layout order.
    EXPECT_EQ(lines[0], QStringList({ "1.", "3", "4.", "12", "4 Kč" }));
    EXPECT_EQ(lines[1], QStringList({ "2.", "6", "5.", "15", "5 Kč" }));
    // The third line has no right-hand row; its right-hand items are still laid out but print
    // empty texts.
    EXPECT_EQ(lines[2], QStringList({ "3.", "9", "", "", "" }));
    // The title counts every row and names the game passed in.
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel2")), QStringLiteral("Schránka čísel hra Šťastných 10 - celkem 5 vět"));
    // QRLabel3, which the statistics print fills with the weights, is not on the clipboard page at
    // all.
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel3")), QStringLiteral("<none>"));
    EXPECT_FALSE(cap.progress);
    // The statistics fields print nothing.
    for (const ReportItem& i : cap.pages[0].items)
        EXPECT_FALSE(i.name.startsWith(QStringLiteral("Stat"))) << i.name.toStdString();
}

TEST(TiskA, ClipboardOfOneRowAndEmptyClipboard)
{
    CapturedPrint cap;
    ASSERT_TRUE(PrintClipboard(clipRows(1), QStringLiteral("Šťastných 10")));
    const auto lines = cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipC1"), QStringLiteral("ClipVyh1") });
    ASSERT_EQ(lines.size(), 1u);
    // With one row only the left half prints; ClipVyh1 is the left row's win, "1 Kč".
    EXPECT_EQ(lines[0], QStringList({ "1.", "3", "1 Kč" }));

    // Neither an empty list nor a single row of one empty string prints: both return false and
    // leave prints at 1.
    EXPECT_FALSE(PrintClipboard({}, QStringLiteral("Šťastných 10")));
    EXPECT_FALSE(PrintClipboard({ QStringList { QString() } }, QStringLiteral("Šťastných 10")));
    EXPECT_EQ(cap.prints, 1);
}

TEST(TiskA, ProgressWindowAboveFiveHundredRows)
{
    // 500 is the last count printed without the progress window, 501 the first with it.
    for (auto [n, progress] : { std::pair { 500, false }, std::pair { 501, true } }) {
        CapturedPrint cap;
        ASSERT_TRUE(PrintClipboard(clipRows(n), QStringLiteral("Šťastných 10")));
        EXPECT_EQ(cap.progress, progress) << n;
        // Every row printed once: 501 rows make 251 lines over several pages, each page headed.
        EXPECT_EQ(int(cap.lines({ QStringLiteral("ClipP1") }).size()), (n + 1) / 2) << n;
        EXPECT_GT(cap.pages.size(), 1u);
        // Every page repeats the title band with the full row count, not the page's own share.
        for (const ReportPage& p : cap.pages)
            EXPECT_EQ(p.texts(QStringLiteral("QRBand2")).first(),
                QStringLiteral("Schránka čísel hra Šťastných 10 - celkem %1 vět").arg(n));
    }
}

TEST(TiskA, SortedStatisticsPrintInGridOrder)
{
    NumberStatsPrint p;
    // The grid sorted by points, descending: number 81 - k at place k.
    for (int k = 1; k <= 80; ++k)
        p.rows.push_back({ QString::number(81 - k), QString::number(k), "2", "1", "7", QString::number(900 - k) });
    p.panelCaption = QStringLiteral("Statistika jednoho čísla dle Body sestupně");
    p.from = QStringLiteral("01.01.2020");
    p.to = QStringLiteral("31.12.2020");
    // These weights appear as they are in QRLabel3, in the order C, N, Z, R.
    p.vypC = 30;
    p.vypN = 45;
    p.vypZ = 0;
    p.vypR = 25;
    CapturedPrint cap;
    PrintNumberStats(p);
    ASSERT_EQ(cap.pages.size(), 1u);
    const auto lines = cap.lines({ QStringLiteral("StatPor1"), QStringLiteral("StatCis1"), QStringLiteral("StatBod1"),
        QStringLiteral("StatPor2"), QStringLiteral("StatCis2") });
    // 80 places fold into 40 lines: places 1 to 40 on the left, 41 to 80 on the right.
    ASSERT_EQ(lines.size(), 40u);
    // Place 1 is number 80 with 899 points; beside it stands place 41, number 81 - 41 = 40.
    EXPECT_EQ(lines[0], QStringList({ "1.", "80", "899", "41.", "40" }));
    EXPECT_EQ(lines[39], QStringList({ "40.", "41", "860", "80.", "1" }));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel2")),
        QStringLiteral("Statistika jednoho čísla dle Body sestupně - rozmezí od 01.01.2020 do 31.12.2020"));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel3")),
        QStringLiteral("Četnost 30 % - Nepadlo 45 % - Za sebou 0 % - Rozdíl 25 %"));
    EXPECT_EQ(cap.text(QStringLiteral("QRSysData1")), QStringLiteral("1"));
    // The right-aligned fields keep their designed places under the 96-per-inch layout.
    for (const ReportItem& i : cap.pages[0].items)
        if (i.name == QStringLiteral("StatCet2") && i.row == 0) {
            // Checked on the first detail row only, relative to a default TQuickRep's left margin.
            EXPECT_EQ(i.rect.left(), TQuickRep().leftMargin + 487);
            EXPECT_EQ(i.rect.width(), 33);
            EXPECT_EQ(i.alignment, Qt::AlignRight);
        }
    // The global form pointer is cleared once the print returns.
    EXPECT_EQ(TiskA, nullptr); // the form lives only for one print
}

TEST(TiskA, PrintsGoThroughTheReportBufferTable)
{
    TDataM data;
    // The print reaches the buffer table through the global DataM, so it must point at this local
    // module while printing.
    DataM = &data;
    data.OpenPrintTable();
    {
        // The inner scope puts the previous sink back before the table is read.
        CapturedPrint cap;
        ASSERT_TRUE(PrintClipboard(clipRows(5), QStringLiteral("Šťastných 10")));
        EXPECT_EQ(cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipP2") }).size(), 3u);
    }
    // The buffer keeps the lines of the last print.
    EXPECT_EQ(data.Table.RecordCount(), 3);
    data.Table.First();
    // The first record pairs row 1 on the left with row 4 on the right.
    EXPECT_EQ(data.Table.FieldByName(QStringLiteral("P2")).AsString(), QStringLiteral("4."));
    EXPECT_EQ(data.Table.FieldByName(QStringLiteral("Vyh1")).AsString(), QStringLiteral("1 Kč"));
    {
        CapturedPrint cap;
        ASSERT_TRUE(PrintClipboard(clipRows(1), QStringLiteral("Šťastných 10")));
    }
    // A second print replaces the buffer: one row leaves one record, not four.
    EXPECT_EQ(data.Table.RecordCount(), 1);
    // Left set, DataM would point at data after the test destroys it.
    DataM = nullptr;
}

TEST(TiskA, SportkaClipboardOfFiveRowsPutsThreeLeftAndTwoRight)
{
    ClipboardRows rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back(MakeSumRecord({ k, k + 10, k + 20, k + 30, k + 35, k + 40 }, QString::number(k % 6)));
    CapturedPrint cap;
    ASSERT_TRUE(PrintTierClipboard(rows, QStringLiteral("Sportka"), nullptr));
    const auto lines = cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipC1"), QStringLiteral("ClipC6"),
        QStringLiteral("ClipPor1"), QStringLiteral("ClipCet1"), QStringLiteral("ClipP2"), QStringLiteral("ClipRoz1"),
        QStringLiteral("ClipCet2"), QStringLiteral("ClipNep2"), QStringLiteral("ClipZas2") });
    ASSERT_EQ(lines.size(), 3u);
    // In layout order: P1 C1 C6 Por1 (sum) Cet1 (win) | P2 Roz1 (first number) Cet2 (sixth) Nep2 (sum) Zas2 (win).
    EXPECT_EQ(lines[0], QStringList({ "1.", "1", "41", "141", "1", "4.", "4", "44", "159", "4" }));
    EXPECT_EQ(lines[1], QStringList({ "2.", "2", "42", "147", "2", "5.", "5", "45", "165", "5" }));
    EXPECT_EQ(lines[2], QStringList({ "3.", "3", "43", "153", "3", "", "", "", "", "" }));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel2")), QStringLiteral("Schránka čísel hra Sportka - celkem 5 vět"));
    // The heading's spacing is compared exactly.
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel7")),
        QStringLiteral("pořadí   č.1    č.2    č.3   č.4    č.5   č.6  suma    výhra"));
    // The empty clipboard prints nothing.
    EXPECT_FALSE(PrintTierClipboard({ EmptyClipboardMarker() }, QStringLiteral("Sportka"), nullptr));
}

TEST(TiskA, Ze40ClipboardOfFiveRowsUsesItsOwnFieldsAndHeadings)
{
    ClipboardRows rows;
    for (int k = 1; k <= 5; ++k)
        rows.push_back(MakeSumRecord({ k, k + 10, k + 20, k + 30, k + 35 }, QString::number(k % 4)));
    CapturedPrint cap;
    // With GameId::Ze40, C6 holds the sum and Cis1 the win, and on the right Cis2 holds the fifth
    // number.
    ASSERT_TRUE(PrintTierClipboard(rows, QStringLiteral("5 ze 40"), nullptr, GameId::Ze40));
    const auto lines = cap.lines({ QStringLiteral("ClipP1"), QStringLiteral("ClipC1"), QStringLiteral("ClipC5"),
        QStringLiteral("ClipC6"), QStringLiteral("ClipCis1"), QStringLiteral("ClipP2"), QStringLiteral("ClipRoz1"),
        QStringLiteral("ClipCis2"), QStringLiteral("ClipCet2"), QStringLiteral("ClipRoz2") });
    ASSERT_EQ(lines.size(), 3u);
    // P1 C1 C5 C6 (sum) Cis1 (win) | P2 Roz1 (first number) Cis2 (fifth) Cet2 (sum) Roz2 (win).
    EXPECT_EQ(lines[0], QStringList({ "1.", "1", "36", "100", "1", "4.", "4", "39", "115", "0" }));
    EXPECT_EQ(lines[1], QStringList({ "2.", "2", "37", "105", "2", "5.", "5", "40", "120", "1" }));
    EXPECT_EQ(lines[2], QStringList({ "3.", "3", "38", "110", "3", "", "", "", "", "" }));
    EXPECT_EQ(cap.text(QStringLiteral("QRLabel2")), QStringLiteral("Schránka čísel hra 5 ze 40 - celkem 5 vět"));
    // The two heading labels differ only in spacing, and both are compared exactly.
    EXPECT_EQ(
        cap.text(QStringLiteral("QRLabel7")), QStringLiteral("pořadí    č.1   č.2   č.3   č.4    č.5    suma   výhra"));
    EXPECT_EQ(
        cap.text(QStringLiteral("QRLabel1")), QStringLiteral("pořadí    č.1   č.2   č.3   č.4   č.5    suma    výhra"));
}
