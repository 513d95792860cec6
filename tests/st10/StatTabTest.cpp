/*
 * Drives the statistics window TStatistika the way a user would: choosing a type, class and page,
 * switching panels, opening popups, printing, saving settings, and using focus and keys. Each test
 * sets a random draw period with St10Period, then computes or writes the result files it needs. It
 * changes a widget's value and calls the matching slot directly, as choose does. Prompts()
 * collects message texts and beeps for the checks, and the print and clipboard hooks are swapped
 * for captures.
 */
#include "st10/F_StatTab.h"
#include "st10/F_Vlastni.h"

#include "StatFixture.h"
#include "StatOracle.h"
#include "common/StatFiles.h"
#include "platform/Report.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// A pair file whose class 5 holds 123 pairs with Nep 0..122 in file order, among pairs of class 2.
void writePairFiles(bool withClasses = true)
{
    QByteArray data;
    int nep = 0, other = 0;
    for (int a = 1; a <= 80 && nep < 123; ++a)
        for (int b = a + 1; b <= 80 && nep < 123; ++b) {
            TupleStatRecord r;
            r.n = { a, b, 0, 0 };
            // A pair whose sum is not divisible by 3 goes into class 5 and gets Nep 0, 1, 2… in
            // file order, until 123 such pairs exist. The others go into class 2 with Nep from
            // 500. For example (1,2) becomes class 2 with Nep 500 and (1,3) becomes class 5 with
            // Nep 0. A class 5 page of 15 rows then begins at Nep 15·(page−1).
            const bool inClass = (a + b) % 3 != 0;
            r.cet = inClass ? 5 : 2;
            r.nep = inClass ? nep++ : 500 + other++;
            AppendTupleStat(data, 2, r);
        }
    WriteFileAtomically(ProgramFile(PairStatsFile), data);
    // Without the class file, the pair type reports missing files.
    if (withClasses)
        WriteFileAtomically(ProgramFile(PairClassesFile), EncodeTupleClasses({ { 2, other }, { 5, 123 } }, 0, false));
}

void choose(TStatistika& t, int type)
{
    // Selects a statistics type and runs the window's reaction to that choice.
    t.ComboBox2->setCurrentIndex(type);
    t.ComboBox2Change();
}

int firstNep(const TStatistika& t)
{
    // Column 3 holds Nep, which writePairFiles makes the 0-based rank within class 5, so it tells
    // which page is shown.
    return t.activeGrid()->item(0, 3)->text().toInt();
}
} // namespace

TEST(StatTab, SingleNumbers)
{
    // Single numbers offer 80 combinations, no class choice and no paging panel.
    St10Period period(oracle::RandomHistory(100, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    TStatistika t;
    choose(t, stNumbers);
    EXPECT_EQ(t.Label3->text(), QStringLiteral("Kombinací:      80"));
    EXPECT_FALSE(t.ComboBox4->isEnabled());
    EXPECT_FALSE(t.Panel3->isVisibleTo(&t));
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->rowCount(), 80);
    EXPECT_EQ(t.StringGrid1->columnCount(), 6);
    // No sort order remembered yet: the caption names none.
    EXPECT_EQ(t.Label25->text(), QStringLiteral("Statistika jednoho čísla dle "));
    // Sorting by points, descending.
    t.ComboBox7->setCurrentIndex(11);
    // Sort index 11 orders by points descending. Once a sort has been used, the caption names it.
    t.ComboBox7Change();
    EXPECT_GE(t.StringGrid1->item(0, 5)->text().toInt(), t.StringGrid1->item(79, 5)->text().toInt());
    EXPECT_EQ(t.Label25->text(), QStringLiteral("Statistika jednoho čísla dle Body sestupně"));

    // The popup of a single-number row offers its chart and the print.
    t.StringGrid1->selectRow(0);
    // The popup for a number row offers that number's chart and the print, but no second chart and
    // no clipboard. When the row's second cell reads 0, the chart item is hidden.
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_TRUE(t.Cisla1->isVisible());
    EXPECT_TRUE(t.Tisk1->isVisible());
    EXPECT_FALSE(t.Cisla2->isVisible());
    EXPECT_FALSE(t.Vloitdoschrnky1->isVisible());
    t.StringGrid1->item(0, 1)->setText(QStringLiteral("0"));
    t.BuildChartPopup(t.StringGrid1);
    EXPECT_FALSE(t.Cisla1->isVisible());

    // The print takes the grid in its order.
    std::vector<ReportPage> pages;
    // Replaces the print sink with a capture, then restores the previous sink so that later tests
    // print as before.
    auto previous = SetReportPrintSink([&](const TQuickRep&, const std::vector<ReportPage>& p) { pages = p; });
    t.Tisk1Click();
    SetReportPrintSink(previous);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(pages[0]
                    .texts(QStringLiteral("QRBand2"))
                    .first()
                    .startsWith(QStringLiteral("Statistika jednoho čísla dle Body sestupně - rozmezí od ")));
}

// Class 5 holds 123 pairs, which at 15 per page gives 9 pages. The label shows the count found out
// of 3160 = 80·79/2 possible pairs.
TEST(StatTab, PairClassesAndPages)
{
    St10Period period(oracle::RandomHistory(10, 7));
    writePairFiles();
    TStatistika t;
    choose(t, stPairs);
    ASSERT_EQ(t.ComboBox4->count(), 3); // two classes and "Vše"
    EXPECT_TRUE(t.ComboBox8->isVisibleTo(&t));
    t.ComboBox4->setCurrentIndex(1); // class 5: 123 pairs
    t.ComboBox4Change();
    EXPECT_EQ(t.Paging.pageCount, 9);
    EXPECT_TRUE(t.Panel3->isVisibleTo(&t));
    EXPECT_TRUE(t.ComboBox3->isEnabled());
    EXPECT_EQ(t.Label3->text(), QString::asprintf("Kombinací: %7lld z %7d", t.FoundCount, 3160));
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->rowCount(), 15);
    // The first page starts at Nep 0 with Button7 disabled and Button8 naming page 2. Each Button8
    // moves 15 rows on and each Button7 moves 15 back.
    EXPECT_EQ(firstNep(t), 0);
    EXPECT_FALSE(t.Button7->isEnabled());
    EXPECT_EQ(t.Button8->text(), QStringLiteral("Str    2"));
    t.Button8Click();
    EXPECT_EQ(firstNep(t), 15);
    t.Button8Click();
    EXPECT_EQ(firstNep(t), 30);
    t.Button7Click();
    EXPECT_EQ(firstNep(t), 15);

    // "Vše": one page, every pair.
    t.ComboBox4->setCurrentIndex(2);
    t.ComboBox4Change();
    EXPECT_FALSE(t.Panel3->isVisibleTo(&t));
    EXPECT_FALSE(t.ComboBox3->isEnabled());
    t.Button1Click();
    // "Vše" shows every pair record, so the row count equals the file size divided by the record
    // size.
    EXPECT_EQ(t.StringGrid1->rowCount(), int(QFileInfo(ProgramFile(PairStatsFile)).size() / TupleRecordSize(2)));

    // Right click on a pair row.
    t.StringGrid1->selectRow(0);
    // The popup for a pair row offers one chart per number, with no third, plus a chart of Nep and
    // the clipboard insert.
    t.BuildChartPopup(t.StringGrid1);
    const QString a = t.StringGrid1->item(0, 0)->text(), b = t.StringGrid1->item(0, 1)->text();
    EXPECT_EQ(t.Cisla1->text(), QStringLiteral("Graf čísla ") + a);
    EXPECT_EQ(t.Cisla2->text(), QStringLiteral("Graf čísla ") + b);
    EXPECT_FALSE(t.Cisla3->isVisible());
    EXPECT_EQ(t.Gnep->text(), QStringLiteral("Graf nepa&dlo"));
    EXPECT_TRUE(t.Vloitdoschrnky1->isVisible());
}

// Switching to the right panel and back restores the left panel's type and page. Because page 2
// was shown, Button8 names page 3, and two Button7 clicks from page 3 return to page 1.
TEST(StatTab, PagesAfterAPanelSwitch)
{
    St10Period period(oracle::RandomHistory(100, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    writePairFiles();
    TStatistika t;
    choose(t, stPairs);
    t.ComboBox4->setCurrentIndex(1);
    t.ComboBox4Change();
    t.Button1Click();
    t.Button8Click(); // page 2
    ASSERT_EQ(firstNep(t), 15);

    t.RadioButton2->setChecked(true);
    t.RadioButton2Click();
    EXPECT_EQ(t.ActivePanel, 1);
    EXPECT_EQ(t.Label6->text(), QStringLiteral("Pravý panel"));
    choose(t, stNumbers);
    t.Button1Click();
    EXPECT_EQ(t.StringGrid2->rowCount(), 80);

    t.RadioButton1->setChecked(true);
    t.RadioButton1Click();
    EXPECT_EQ(t.ActivePanel, 0);
    EXPECT_EQ(t.ComboBox2->currentIndex(), stPairs);
    EXPECT_EQ(t.Button8->text(), QStringLiteral("Str    3"));
    t.Button8Click(); // the page it names
    EXPECT_EQ(firstNep(t), 30);
    t.Button7Click();
    t.Button7Click();
    EXPECT_EQ(firstNep(t), 0);

    // Clicking into the active grid (to pick a row) keeps its pages too.
    t.Button8Click();
    t.Button8Click(); // page 3
    ASSERT_EQ(firstNep(t), 30);
    // A mouse focus on the grid that is already active must keep its paging. The Button7 and
    // Button8 clicks that follow continue from page 3.
    QFocusEvent clicked(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(t.StringGrid1, &clicked);
    EXPECT_EQ(t.ActivePanel, 0);
    t.Button7Click();
    EXPECT_EQ(firstNep(t), 15);
    QApplication::sendEvent(t.StringGrid1, &clicked);
    t.Button8Click();
    EXPECT_EQ(firstNep(t), 30);
    t.Button8Click();
    EXPECT_EQ(firstNep(t), 45);
}

// Without the class file, choosing pairs shows MissingFilesMessage and disables Button1. While
// StartingUp is set, the same failure shows no message and leaves no type selected.
TEST(StatTab, MissingFilesAndOtherTypes)
{
    St10Period period(oracle::RandomHistory(60, 7));
    writePairFiles(false);
    TStatistika t;
    choose(t, stPairs);
    EXPECT_EQ(Prompts().texts().last(), MissingFilesMessage(stPairs));
    EXPECT_FALSE(t.Button1->isEnabled());
    // While the window starts up the same is silent.
    const int shown = Prompts().texts().size();
    t.StartingUp = true;
    choose(t, stTriples);
    EXPECT_EQ(Prompts().texts().size(), shown);
    EXPECT_EQ(t.ComboBox2->currentIndex(), -1);
    t.StartingUp = false;

    // No type: "Zobrazit" beeps.
    const int beeps = Prompts().beeps();
    t.StatType = -1;
    t.Button1Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);

    ASSERT_EQ(ComputeAreaOccurrence(16), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaSums), StatOutcome::Done);
    // Type 7 shows zones of 16 as five ranges on a single page, so Button8 is disabled.
    choose(t, 7); // zones of 16
    EXPECT_EQ(t.Label3->text(), QStringLiteral("Kombinací:       5"));
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->rowCount(), 5);
    EXPECT_EQ(t.StringGrid1->item(4, 0)->text(), QStringLiteral("65-80"));
    EXPECT_FALSE(t.Button8->isEnabled());

    choose(t, stSums);
    // Every sum class, "Vše" included, hides the paging panel.
    for (int i = 0; i < t.ComboBox4->count(); ++i) {
        t.ComboBox4->setCurrentIndex(i);
        t.ComboBox4Change();
        EXPECT_FALSE(t.Panel3->isVisibleTo(&t)) << i; // sums never page
    }
}

TEST(StatTab, GridHintNamesThePeriodOfTheTypeShown)
{
    St10Period period(oracle::RandomHistory(60, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
    // Settings Od and Do are indexed by type + 1. The grid's tooltip joins the period with "@" and
    // adds StatPopupHint only for types that offer a popup.
    Settings->Od[1] = QStringLiteral("01.01.2000");
    Settings->Do[1] = QStringLiteral("31.12.2000");
    Settings->Od[size_t(stRepeats + 1)] = QStringLiteral("02.01.2001");
    Settings->Do[size_t(stRepeats + 1)] = QStringLiteral("30.06.2001");
    TStatistika t;
    choose(t, stNumbers);
    t.Button1Click();
    EXPECT_EQ(
        t.StringGrid1->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 01.01.2000@do 31.12.2000") + StatPopupHint);
    // The repeats offer no popup: their hint ends with the period.
    choose(t, stRepeats);
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->toolTip(), QStringLiteral("Spočítáno v rozmezí@od 02.01.2001@do 30.06.2001"));
    // A statistic never stamped shows the text with empty dates.
    Settings->Od[1].clear();
    Settings->Do[1].clear();
    choose(t, stNumbers);
    t.Button1Click();
    EXPECT_EQ(t.StringGrid1->toolTip(), QStringLiteral("Spočítáno v rozmezí@od @do ") + StatPopupHint);
}

// SaveSettings stores the active panel, the left panel's type as Co1 and its sort index as C17. A
// new window that loads them and starts up on the left panel restores both, with no prompt.
TEST(StatTab, PanelStatesRoundTripThroughTheSettings)
{
    St10Period period(oracle::RandomHistory(60, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    {
        TStatistika t;
        choose(t, stNumbers);
        t.ComboBox7->setCurrentIndex(3);
        t.Button1Click();
        t.RadioButton2->setChecked(true);
        t.RadioButton2Click();
        t.SaveSettings(*Settings);
    }
    EXPECT_EQ(Settings->Panel, 1);
    EXPECT_EQ(Settings->Co1, stNumbers);
    EXPECT_EQ(Settings->C17, 3);
    TStatistika t;
    t.LoadSettings(*Settings);
    t.ActivePanel = 0;
    t.StartUp();
    EXPECT_EQ(t.ComboBox2->currentIndex(), stNumbers);
    EXPECT_EQ(t.ComboBox7->currentIndex(), 3);
    EXPECT_TRUE(Prompts().texts().isEmpty());
}

// A focus-in for the window's activation does not switch panels. A mouse focus switches to that
// grid's panel, checks its radio button, renames the label and shows that panel's page size of 15.
TEST(StatTab, EnteringTheOtherGridSwitchesPanels)
{
    St10Period period(oracle::RandomHistory(60, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    TStatistika t;
    choose(t, stNumbers);
    QFocusEvent given(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t.StringGrid2, &given); // the page being shown: no switch
    EXPECT_EQ(t.ActivePanel, 0);
    QFocusEvent clicked(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(t.StringGrid2, &clicked);
    EXPECT_EQ(t.ActivePanel, 1);
    EXPECT_TRUE(t.RadioButton2->isChecked());
    EXPECT_EQ(t.Label6->text(), QStringLiteral("Pravý panel"));
    EXPECT_EQ(t.ComboBox3->currentText(), QStringLiteral("15"));

    // After a modal window the click that brings the window back gives the focus as the window's.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(t.StringGrid1, &back);
    EXPECT_EQ(t.ActivePanel, 1);
    // After a focus given by window activation, only the mouse press itself switches to the left
    // grid.
    QTest::mousePress(t.StringGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(t.ActivePanel, 0) << "the click itself switches";
    EXPECT_TRUE(t.RadioButton1->isChecked());
}

TEST(StatTab, DamagedResultFileIsReportedNotShownEmpty)
{
    St10Period period(oracle::RandomHistory(60, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaPairs), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaSums), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
    ASSERT_EQ(ComputeAreaOccurrence(16), StatOutcome::Done);
    struct Case {
        int type;
        QString file;
    } cases[] = { { stNumbers, NumberStatsFile }, { stPairs, PairStatsFile }, { stSums, SumStatsFile },
        { stRepeats, RepeatStatsFile }, { stZones2 + 3, ZoneStatsFile } };
    // For each result file, a fresh window checks both outcomes. With the last 3 bytes cut off,
    // Button1 must give exactly one message that starts with the damage text naming the file. With
    // the bytes restored, it shows rows with no message.
    for (const Case& c : cases) {
        const QByteArray whole = ReadWholeFile(ProgramFile(c.file));
        WriteFileAtomically(ProgramFile(c.file), whole.left(whole.size() - 3));
        TStatistika t;
        choose(t, c.type);
        Prompts().messages.clear();
        t.Button1Click();
        ASSERT_EQ(Prompts().texts().size(), 1) << c.file.toStdString();
        EXPECT_TRUE(Prompts().texts().first().startsWith(QStringLiteral("Soubor %1 je poškozen !!!").arg(c.file)))
            << Prompts().texts().first().toStdString();
        WriteFileAtomically(ProgramFile(c.file), whole);
        Prompts().messages.clear();
        t.Button1Click();
        EXPECT_TRUE(Prompts().texts().isEmpty()) << c.file.toStdString();
        EXPECT_GT(t.StringGrid1->rowCount(), 0) << c.file.toStdString();
    }
}

TEST(StatTab, ControlsAndGridsKeepTheirPlacesWhateverIsShown)
{
    St10Period period(oracle::RandomHistory(80, 7));
    ASSERT_EQ(ComputeGlobalAnalysis(gaNumbers), StatOutcome::Done);
    ASSERT_EQ(ComputeGlobalAnalysis(gaRepeats), StatOutcome::Done);
    writePairFiles();
    TStatistika t;
    t.resize(639, 330);
    t.show();
    // Maps the main controls and both grids to window coordinates. processEvents lets the layout
    // settle before each measurement, so any shift caused by the shown type or panel would change
    // the points.
    auto places = [&t] {
        std::vector<QPoint> out;
        for (QWidget* w : std::initializer_list<QWidget*> {
                 t.Button1, t.ComboBox2, t.ComboBox7, t.Panel6, t.Panel1, t.StringGrid1, t.StringGrid2 })
            out.push_back(w->mapTo(&t, QPoint(0, 0)));
        return out;
    };
    QApplication::processEvents();
    const std::vector<QPoint> before = places();
    // Wide and narrow grids, with and without paging and the number list, in either panel.
    for (int type : { stNumbers, stRepeats, stPairs }) {
        for (QRadioButton* side : { t.RadioButton2, t.RadioButton1 }) {
            side->click();
            choose(t, type);
            t.Button1Click();
            QApplication::processEvents();
            EXPECT_EQ(places(), before) << "type " << type;
        }
    }
    EXPECT_TRUE(t.StringGrid1->isVisible());
}

TEST(StatTab, EnterPressesZobrazit)
{
    St10Period period(oracle::RandomHistory(30, 7));
    TStatistika t;
    t.show();
    QApplication::setActiveWindow(&t);
    int shows = 0;
    // Return pressed in the type combo and then in the grid must each click Button1 once, making
    // two in total.
    QObject::connect(t.Button1, &QPushButton::clicked, [&] { ++shows; });
    for (QWidget* w : std::initializer_list<QWidget*> { t.ComboBox2, t.StringGrid1 }) {
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
    }
    EXPECT_EQ(shows, 2);
}

TEST(StatTab, F5PutsTheShownPairsIntoTheClipboard)
{
    St10Period period(oracle::RandomHistory(10, 7));
    writePairFiles();
    TStatistika t;
    choose(t, stPairs);
    t.Button1Click();
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    // With no clipboard hook set, F5 in the grid shows ClipboardMissingText. Once
    // St10GridRowsToClipboard is set, it receives the focused grid.
    QApplication::sendEvent(t.StringGrid1, &f5);
    EXPECT_EQ(Prompts().texts().last(), ClipboardMissingText);
    QTableWidget* given = nullptr;
    St10GridRowsToClipboard = [&](QTableWidget* grid) { given = grid; };
    QApplication::sendEvent(t.StringGrid1, &f5);
    EXPECT_EQ(given, t.StringGrid1);

    // Once the popup has been prepared, F5 typed elsewhere in the window (another tab, a list)
    // still leaves the clipboard alone; in the grid it inserts once.
    t.show();
    QApplication::setActiveWindow(&t);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&t));
    t.StringGrid1->selectRow(0);
    t.BuildChartPopup(t.StringGrid1);
    int calls = 0;
    St10GridRowsToClipboard = [&](QTableWidget*) { ++calls; };
    t.ComboBox2->setFocus();
    QTest::keyClick(t.ComboBox2, Qt::Key_F5);
    EXPECT_EQ(calls, 0);
    t.StringGrid1->setFocus();
    QTest::keyClick(t.StringGrid1, Qt::Key_F5);
    EXPECT_EQ(calls, 1);
    // Clears the hook so that later tests start with none.
    St10GridRowsToClipboard = nullptr;
}
