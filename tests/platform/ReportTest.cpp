/*
 * Tests for report layout, printing, PDF export and printer setup. SmallReport builds one fixed
 * report over a row buffer, and most tests call Layout to get pages of positioned items, then
 * check each position against the margins, the band heights and the element offsets. Print hands
 * its pages to whatever sink SetReportPrintSink installed; each test that installs one puts the
 * previous sink back. Prompts() supplies scripted dialog answers and records what was shown. The
 * printer setup from RunPrinterSetup stays in force for later prints until SetReportPrinter clears
 * it.
 */
#include "platform/Report.h"

#include "platform/Errors.h"
#include "platform/PrinterSetupDialog.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace
{
// Every text element uses this font, so text item heights depend on it; the tests read heights
// from the laid-out rect instead of fixing them.
QFont arial8()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    return f;
}

// A report with a page header (title, page number, line), a detail band and a summary band.
struct SmallReport {
    ReportRowBuffer rows;
    TQuickRep rep;

    // Row i (from 1) gets A = "i" and B = "bi". With rowCount 0 the data set is empty. The bands
    // are 50 (header), 20 (detail) and 30 (summary) pixels high, and the tests' arithmetic relies
    // on these numbers.
    explicit SmallReport(int rowCount)
    {
        for (int i = 1; i <= rowCount; ++i) {
            rows.append();
            rows.set(QStringLiteral("A"), QString::number(i));
            rows.set(QStringLiteral("B"), QStringLiteral("b%1").arg(i));
        }
        rep.dataSet = &rows;
        TQRBand& header = rep.addBand(QStringLiteral("Head"), ReportBandType::PageHeader, 50);
        header.addLabel(QStringLiteral("Title"), 10, 5, QStringLiteral("Nadpis"), arial8());
        header.addLabel(QStringLiteral("PageText"), 600, 5, QStringLiteral("Strana : "), arial8());
        header.addSysData(QStringLiteral("Page"), 650, 5, ReportSysData::PageNumber, arial8());
        header.addShape(QStringLiteral("Rule"), 10, 40, 700, 2, ReportShape::HorLine);
        TQRBand& detail = rep.addBand(QStringLiteral("Detail"), ReportBandType::Detail, 20);
        detail.addField(QStringLiteral("FA"), 20, 2, 30, QStringLiteral("A"), arial8());
        detail.addField(QStringLiteral("FB"), 60, 2, 40, QStringLiteral("B"), arial8());
        TQRBand& summary = rep.addBand(QStringLiteral("Sum"), ReportBandType::Summary, 30);
        summary.addLabel(QStringLiteral("End"), 10, 5, QStringLiteral("Konec"), arial8());
        summary.addField(QStringLiteral("Last"), 100, 5, 30, QStringLiteral("A"), arial8());
    }

    // Body space of a page: page height less the margins and the page header.
    int rowsPerPage() const { return (rep.pagePixels().height() - rep.topMargin - rep.bottomMargin - 50) / 20; }
};

// Returns the first item with that name, or nullptr if there is none; a negative row matches any
// row. The pointer points into p.items and is valid only while that page exists.
const ReportItem* find(const ReportPage& p, const QString& name, int row = -1)
{
    for (const ReportItem& i : p.items)
        if (i.name == name && (row < 0 || i.row == row))
            return &i;
    return nullptr;
}
} // namespace

// A4 is 210 × 297 mm; at 96 pixels per inch that is 210 / 25.4 × 96 ≈ 793.7 → 794 and 297 / 25.4 ×
// 96 ≈ 1122.5 → 1123.
TEST(Report, PageIsA4At96PerInch)
{
    TQuickRep r;
    EXPECT_EQ(r.pagePixels(), QSize(794, 1123));
}

TEST(Report, DetailRowsFlowOverPagesUnderRepeatedHeaders)
{
    // An empty report is used only to measure rowsPerPage. With perPage + 3 rows the first page is
    // full and the second holds 3 rows.
    SmallReport s(0);
    const int perPage = s.rowsPerPage();
    SmallReport big(perPage + 3);
    const auto pages = big.rep.Layout();
    ASSERT_EQ(pages.size(), 2u);
    for (const ReportPage& p : pages) {
        const ReportItem* page = find(p, QStringLiteral("Page"));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->text, QString::number(p.number));
        // The header repeats on every page, so the page number sits at the same point each time:
        // the margins plus the element's offset (650, 5).
        EXPECT_EQ(page->rect.topLeft(), QPoint(big.rep.leftMargin + 650, big.rep.topMargin + 5));
    }
    // The first row sits right under the header; rows follow 20 pixels apart.
    const ReportItem* first = find(pages[0], QStringLiteral("FA"), 0);
    ASSERT_NE(first, nullptr);
    // Top = top margin + 50 (header height) + 2 (field offset). The height is taken from the item
    // itself because it depends on the font.
    EXPECT_EQ(first->rect, QRect(big.rep.leftMargin + 20, big.rep.topMargin + 50 + 2, 30, first->rect.height()));
    EXPECT_EQ(first->alignment, Qt::AlignRight);
    // Each row contributes two texts (FA and FB), so a full page gives 2 × perPage.
    EXPECT_EQ(pages[0].texts(QStringLiteral("Detail")).size(), 2 * perPage);
    // The next page starts with the first row that did not fit.
    const ReportItem* carried = find(pages[1], QStringLiteral("FA"), perPage);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(carried->text, QString::number(perPage + 1));
    EXPECT_EQ(carried->rect.top(), big.rep.topMargin + 50 + 2);
    // The summary follows the last row and shows the last row's fields.
    const ReportItem* last = find(pages[1], QStringLiteral("Last"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text, QString::number(perPage + 3));
    // On page two, 3 rows × 20 come after the header, then the summary's own offset of 5.
    EXPECT_EQ(last->rect.top(), big.rep.topMargin + 50 + 3 * 20 + 5);
}

TEST(Report, SummaryThatDoesNotFitStartsANewPage)
{
    SmallReport s(0);
    // Exactly one page of rows, so the 30-pixel summary cannot fit under them.
    SmallReport full(s.rowsPerPage());
    const auto pages = full.rep.Layout();
    // A full page of rows leaves less than the summary's 30 pixels below the last row.
    ASSERT_LT(
        full.rep.pagePixels().height() - full.rep.bottomMargin - (full.rep.topMargin + 50 + 20 * s.rowsPerPage()), 30);
    ASSERT_EQ(pages.size(), 2u);
    // The Last field repeats the last row's A, which here is rowsPerPage.
    EXPECT_EQ(pages[1].texts(QStringLiteral("Sum")),
        QStringList({ QStringLiteral("Konec"), QString::number(s.rowsPerPage()) }));
    EXPECT_TRUE(pages[1].texts(QStringLiteral("Detail")).isEmpty());
    // The page that holds only the summary still gets the page header.
    EXPECT_EQ(pages[1].texts(QStringLiteral("Head")).first(), QStringLiteral("Nadpis"));

    // A summary that prints nothing does not start a page of its own.
    for (TQRElement& e : full.rep.band(QStringLiteral("Sum")).elements)
        e.visible = false;
    // With every summary element hidden, the layout needs only the page of rows.
    EXPECT_EQ(full.rep.Layout().size(), 1u);
}

TEST(Report, EmptyDataPrintsHeaderAndSummaryOnly)
{
    SmallReport s(0);
    const auto pages = s.rep.Layout();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0].texts(QStringLiteral("Detail")).isEmpty());
    // Without rows, the Last field still produces an item, with an empty text.
    EXPECT_EQ(pages[0].texts(QStringLiteral("Sum")), QStringList({ QStringLiteral("Konec"), QString() }));
}

TEST(Report, HiddenElementsAndDisabledBandsLeaveNoItems)
{
    SmallReport s(2);
    // element() looks a name up across all bands; an unknown name throws KvelorError, as checked
    // below.
    s.rep.element(QStringLiteral("FB")).visible = false;
    s.rep.band(QStringLiteral("Sum")).enabled = false;
    const auto pages = s.rep.Layout();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].texts(QStringLiteral("Detail")), QStringList({ QStringLiteral("1"), QStringLiteral("2") }));
    EXPECT_TRUE(pages[0].texts(QStringLiteral("Sum")).isEmpty());
    EXPECT_THROW(s.rep.element(QStringLiteral("Nothing")), KvelorError);
}

TEST(Report, LinesAndPageCount)
{
    SmallReport s(1);
    TQRBand& footer = s.rep.addBand(QStringLiteral("Foot"), ReportBandType::PageFooter, 20);
    // addSysData returns the element, and its text is put before the page count: "z " + "1" gives
    // "z 1".
    footer.addSysData(QStringLiteral("Count"), 10, 2, ReportSysData::PageCount, arial8()).text = QStringLiteral("z ");
    footer.addShape(QStringLiteral("V"), 100, 0, 10, 20, ReportShape::VertLine);
    const auto pages = s.rep.Layout();
    ASSERT_EQ(pages.size(), 1u);
    const ReportItem* rule = find(pages[0], QStringLiteral("Rule"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->kind, ReportItem::Line);
    // The 2-pixel-high horizontal shape at y 40 is expected as one line at y 41, running from x 10
    // to 10 + 700 = 710.
    EXPECT_EQ(rule->rect.topLeft(), QPoint(s.rep.leftMargin + 10, s.rep.topMargin + 41));
    EXPECT_EQ(rule->rect.bottomRight(), QPoint(s.rep.leftMargin + 710, s.rep.topMargin + 41));
    const ReportItem* count = find(pages[0], QStringLiteral("Count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, QStringLiteral("z 1"));
    // The footer sits at the bottom margin.
    EXPECT_EQ(count->rect.top(), s.rep.pagePixels().height() - s.rep.bottomMargin - 20 + 2);
    const ReportItem* v = find(pages[0], QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // A vertical line has zero width. A QRect's height is bottom − top + 1, so height − 1 == 20
    // means it spans the whole 20-pixel band.
    EXPECT_EQ(v->rect.left(), v->rect.right());
    EXPECT_EQ(v->rect.height() - 1, 20);
}

TEST(Report, PrintGoesToTheInstalledSink)
{
    SmallReport s(3);
    s.rep.showProgress = true;
    int printed = 0;
    bool progress = false;
    // The sink takes the place of real printing. It returns the previous sink, which is put back
    // below so later tests print as before.
    auto previous = SetReportPrintSink([&](const TQuickRep& r, const std::vector<ReportPage>& pages) {
        printed = int(pages.size());
        progress = r.showProgress;
    });
    EXPECT_TRUE(s.rep.Print());
    SetReportPrintSink(previous);
    // Three rows fit on one page.
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(progress);
}

// The printer setup chosen once holds for every later print of the run.
TEST(Report, PrintUsesThePrinterSetupOfTheRun)
{
    // Clears the run's printer choice even when an ASSERT below ends the test early, so later
    // tests start with no choice.
    const auto reset = qScopeGuard([] { SetReportPrinter(std::nullopt); });
    // The last member is true for landscape: in the dialog test, checking Portrait gives false.
    const PrinterSetup a5 { QStringLiteral("Kancelář"), QPageSize(QPageSize::A5), true };
    // The first dialog answers a5; the second answers nullopt, which is a cancel.
    Prompts().printerSetups = { a5, std::nullopt };
    EXPECT_TRUE(RunPrinterSetup());
    EXPECT_FALSE(RunPrinterSetup()) << "cancelled";
    ASSERT_EQ(Prompts().printerSetupsShown.size(), 2u);
    // The second dialog opens on the choice the first one made.
    EXPECT_EQ(Prompts().printerSetupsShown[1], a5) << "the dialog opens on the choice in use";
    ASSERT_EQ(ReportPrinter(), a5) << "a cancelled dialog keeps the choice";

    SmallReport s(60);
    QSizeF paper;
    QSize pagePixels;
    int pages = 0;
    auto previous = SetReportPrintSink([&](const TQuickRep& r, const std::vector<ReportPage>& p) {
        paper = r.pageSizeMM;
        pagePixels = r.pagePixels();
        pages = int(p.size());
    });
    EXPECT_TRUE(s.rep.Print());
    EXPECT_TRUE(s.rep.Print());
    SetReportPrintSink(previous);
    // A5 is 148 × 210 mm; in landscape the width and height swap to 210 × 148.
    EXPECT_NEAR(paper.width(), 210.0, 0.5);
    EXPECT_NEAR(paper.height(), 148.0, 0.5);
    EXPECT_GT(pagePixels.width(), pagePixels.height());
    // The print layout is expected to need more pages for 60 rows than a plain Layout call,
    // because the landscape A5 page is shorter.
    EXPECT_GT(pages, int(s.rep.Layout().size())) << "the shorter page holds fewer rows";
}

TEST(PrinterSetupDialog, OpensOnTheSetupAndGivesWhatItShows)
{
    const PrinterSetup current { QStringLiteral("Sklad"), QPageSize(QPageSize::A5), true };
    // The printer combo selects the current setup's printer from the names given.
    TPrinterSetupDialog d(current, { QStringLiteral("Kancelář"), QStringLiteral("Sklad") });
    EXPECT_EQ(d.Printer->currentText(), "Sklad");
    EXPECT_EQ(d.Choice(), current);
    d.Printer->setCurrentIndex(0);
    d.Paper->setCurrentIndex(d.Paper->findText(QPageSize(QPageSize::A4).name()));
    d.Portrait->setChecked(true);
    // Choice reads the widgets back: printer index 0, A4 paper, and Portrait checked, which gives
    // a landscape flag of false.
    EXPECT_EQ(d.Choice(), (PrinterSetup { QStringLiteral("Kancelář"), QPageSize(QPageSize::A4), false }));

    // With no printers listed, the printer combo is disabled and Choice gives an empty printer
    // name.
    TPrinterSetupDialog none(PrinterSetup {}, {});
    EXPECT_FALSE(none.Printer->isEnabled());
    EXPECT_EQ(none.Choice().printer, QString()) << "no printer: the default one, or a file";
}

TEST(Report, PdfFileAndRenderedPage)
{
    SmallReport s(60);
    const QString path = TestHome() + QStringLiteral("/r.pdf");
    // The file must start with the PDF signature. A path whose directory does not exist throws
    // InOutError.
    s.rep.ExportToPdf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "%PDF");
    EXPECT_THROW(s.rep.ExportToPdf(TestHome() + QStringLiteral("/missing/dir/r.pdf")), InOutError);

    const auto pages = s.rep.Layout();
    const QImage img = RenderReportPage(s.rep, pages[0]);
    EXPECT_EQ(img.size(), s.rep.pagePixels());
    // The rule of the header is drawn in black where the layout put it.
    EXPECT_EQ(img.pixelColor(s.rep.leftMargin + 300, s.rep.topMargin + 41), QColor(Qt::black));
    // A point inside the margins stays white.
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::white));
}

TEST(Report, NoPrinterOffersAPdfFile)
{
    // The test only runs where no default printer is installed, because that is the case that
    // triggers the prompt.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a printer is installed";
    SmallReport s(2);
    // Answering No to the no-printer prompt makes Print return false after exactly one prompt.
    Prompts().answers = { mrNo };
    EXPECT_FALSE(s.rep.Print());
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().texts()[0], NoPrinterText);

    const QString path = TestHome() + QStringLiteral("/tisk");
    Prompts().answers = { mrYes };
    // Yes, followed by a path without an extension, is expected to write path + ".pdf".
    Prompts().files = { path };
    EXPECT_TRUE(s.rep.Print());
    EXPECT_TRUE(QFile::exists(path + QStringLiteral(".pdf")));
}
