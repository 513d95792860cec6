/*
 * Tests for the Šťastných 10 data tab. The pure helpers (year filter items, mark slots, export
 * lines) are tested on their own; the fixture tests start the program, store draws and drive the
 * year combo, marks, popup menu, grid keys, text and dBase export, and re-import. Prompts() stands
 * in for the dialogs: it holds queued file names that answer save dialogs and scripts run for
 * modal windows, and it records messages and beeps. Each fixture test calls Start() first, then
 * StoreDraws, then ComboBox1Change or DataFilter so the view shows the stored draws before Draws()
 * is read.
 */
#include "St10Fixture.h"

#include "support/TestSupport.h"

#include "common/DataTabLogic.h"
#include "common/GameTables.h"
#include "platform/DbGrid.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/start/SInit.h"
#include "st10/DrawExport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

namespace
{
/// Selects the grid cell of the current row in the given column (0 date, 1..20 numbers, 21 sum).
void SelectCell(int column)
{
    // The grid row is RecNo() - 1 because RecNo counts from 1 while model rows count from 0.
    TDbGrid* g = ST10->DataTab->RxDBGrid1;
    // Refresh makes the model reflect the table's current rows before the index is taken.
    g->Refresh();
    g->setCurrentIndex(g->model()->index(Draws().RecNo() - 1, column));
}

} // namespace

TEST(DataTabLogic, FilterItemsListEveryYearNewestFirst)
{
    // Two fixed entries come first, then every year from the newest down to the oldest inclusive,
    // so 2001..1998 gives four years and one equal year gives a single entry.
    EXPECT_EQ(FilterItems(2001, 1998), (QStringList { "Vše", "Období", "2001", "2000", "1999", "1998" }));
    EXPECT_EQ(FilterItems(2000, 2000), (QStringList { "Vše", "Období", "2000" }));
}

TEST(DataTabLogic, MarksMoveBetweenSlots)
{
    MarkNumbers m { 0, 0, 0 };
    // Putting 7 into slot 1 after slot 0 moves it, so slot 0 is cleared and a number holds at most
    // one slot.
    EXPECT_TRUE(SetMarkNumber(m, 0, "7", 80));
    EXPECT_TRUE(SetMarkNumber(m, 1, "7", 80));
    EXPECT_EQ(m, (MarkNumbers { 0, 7, 0 }));
    // MarkOfCell returns the slot holding the cell's number, or -1 when no slot holds it.
    EXPECT_EQ(MarkOfCell(m, "7", 80), 1);
    EXPECT_EQ(MarkOfCell(m, "17", 80), -1);
    // 0 and 81 fall outside 1..80, and a date, empty text or 1000 is no valid number; a refused
    // value leaves every slot as it was.
    for (const char* bad : { "0", "81", "3.1.2000", "", "1000" })
        EXPECT_FALSE(SetMarkNumber(m, 2, bad, 80)) << bad;
    EXPECT_EQ(m, (MarkNumbers { 0, 7, 0 }));
}

TEST(DrawExportText, LinesHaveFixedColumns)
{
    QStringList n;
    for (int i = 1; i <= 20; ++i)
        n << QString::number(i * 4);
    // Width: the 10-character date, then 20 numbers of 3 characters each (60), then a 5-character
    // sum ("  840") gives 75.
    const QString line = DrawExportLine(QDate(2000, 1, 3), n, "840");
    EXPECT_EQ(line, QStringLiteral("03.01.2000  4  8 12 16 20 24 28 32 36 40 44 48 52 56 60 64 68 72 76 80  840"));
    EXPECT_EQ(line.size(), 75);
    // An extension is added only when the name has none.
    EXPECT_EQ(WithDefaultExtension("/a/b", "txt"), QStringLiteral("/a/b.txt"));
    EXPECT_EQ(WithDefaultExtension("/a/b.dat", "txt"), QStringLiteral("/a/b.dat"));
}

using DataTab = St10Test;

TEST_F(DataTab, YearsFilterAndPosition)
{
    ASSERT_TRUE(Start());
    // 31 + 40 + 10 draws make the 81 counted below; 1999 is listed without draws because the list
    // spans oldest to newest year.
    StoreDraws(DailyDraws(QDate(1998, 12, 1), 31)); // December 1998
    StoreDraws(DailyDraws(QDate(2000, 3, 1), 40)); // 2000
    StoreDraws(DailyDraws(QDate(2001, 1, 2), 10)); // 2001
    ST10->DataFilter();
    QStringList items;
    for (int i = 0; i < ST10->DataTab->ComboBox1->count(); ++i)
        items << ST10->DataTab->ComboBox1->itemText(i);
    EXPECT_EQ(items, (QStringList { "Vše", "Období", "2001", "2000", "1999", "1998" }));
    EXPECT_EQ(ST10->DataTab->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(Draws().RecordCount(), 81);

    // Index 3 is "2000".
    ST10->DataTab->ComboBox1->setCurrentIndex(3);
    ST10->ComboBox1Change();
    EXPECT_EQ(Draws().RecordCount(), 40);
    EXPECT_EQ(ST10->DrawCount(), 40);
    EXPECT_EQ(Draws().FieldByName("Datum").AsDate().year(), 2000);
    // Label31 counts from the oldest draw of the view, so the newest of 40 shows 40 and the last
    // row shows 1.
    EXPECT_EQ(ST10->DataTab->Label31->text(), QStringLiteral("40")) << "the newest draw of 2000 is the 40th";
    Draws().Last();
    EXPECT_EQ(ST10->DataTab->Label31->text(), QStringLiteral("1"));

    // Index 4 is "1999", which holds no draws, so the label shows "-".
    ST10->DataTab->ComboBox1->setCurrentIndex(4);
    ST10->ComboBox1Change();
    EXPECT_EQ(Draws().RecordCount(), 0);
    EXPECT_EQ(ST10->DataTab->Label31->text(), QStringLiteral("-"));
}

TEST_F(DataTab, MarksAndLegend)
{
    ASSERT_TRUE(Start());
    StoredDraw d;
    d.date = QDate(2000, 1, 3);
    for (int i = 0; i < 20; ++i)
        d.numbers[i] = i * 3 + 1; // 1, 4, 7, ...
    d.sum = 590;
    StoreDraws({ d });
    ST10->ComboBox1Change();
    Draws().First();

    SelectCell(3); // 7
    ST10->DataTab->Oznaitslo1Click();
    EXPECT_EQ(ST10->DataTab->Marks[0], 7);
    EXPECT_EQ(ST10->DataTab->Label71->text(), QStringLiteral("7"));
    // The mark moves from slot 0 to slot 1, and both legend labels follow.
    ST10->DataTab->Oznaitslo21Click();
    EXPECT_EQ(ST10->DataTab->Marks[0], 0);
    EXPECT_TRUE(ST10->DataTab->Label71->text().isEmpty());
    EXPECT_EQ(ST10->DataTab->Marks[1], 7);
    EXPECT_EQ(ST10->DataTab->Label72->text(), QStringLiteral("7"));

    // The grid paints the marked number in the colours of mark 2.
    const QModelIndex cell = ST10->DataTab->RxDBGrid1->currentIndex();
    // Slot 1 paints in the B1/B2 colours and bold; the neighbouring column keeps its normal font.
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), ToQColor(Settings->B1));
    EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QColor>(), ToQColor(Settings->B2));
    EXPECT_TRUE(cell.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(cell.siblingAtColumn(4).data(Qt::FontRole).value<QFont>().bold());

    SelectCell(0); // the date
    const int beeps = Prompts().beeps();
    // A date cell holds no number to mark, so the double click only beeps.
    ST10->DataTab->RxDBGrid1DblClick();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    ST10->DataTab->PMenuDataPopup();
    EXPECT_EQ(ST10->DataTab->Grafsla1->text(), QStringLiteral("Graf čísla"));
    ST10->DataTab->Grafsla1Click();
    // With no statistics file the chart command shows one message; once an empty file exists, a
    // date cell beeps instead.
    EXPECT_EQ(Prompts().texts().size(), 1) << "no statistics file yet";
    QFile stats(ProgramFile("1cn.dat"));
    ASSERT_TRUE(stats.open(QIODevice::WriteOnly));
    stats.close();
    const int before = Prompts().beeps();
    ST10->DataTab->Grafsla1Click();
    EXPECT_EQ(Prompts().beeps(), before + 1) << "a date cell has no chart";
    SelectCell(2);
    ST10->DataTab->PMenuDataPopup();
    EXPECT_EQ(ST10->DataTab->Grafsla1->text(), QStringLiteral("Graf čísla 4"));

    // The keys of the grid: "3" marks the selected number, Del clears every mark.
    ST10->show();
    QApplication::setActiveWindow(ST10);
    ST10->DataTab->RxDBGrid1->setFocus();
    SelectCell(5); // 13
    // The key "3" fills the third slot, index 2.
    QTest::keyClick(ST10->DataTab->RxDBGrid1, Qt::Key_3);
    EXPECT_EQ(ST10->DataTab->Marks[2], 13);
    EXPECT_EQ(ST10->DataTab->Label73->text(), QStringLiteral("13"));
    QTest::keyClick(ST10->DataTab->RxDBGrid1, Qt::Key_Delete);
    EXPECT_EQ(ST10->DataTab->Marks, (MarkNumbers { NoMark, NoMark, NoMark }));
    EXPECT_TRUE(ST10->DataTab->Label72->text().isEmpty());

    Settings->A1 = clBlue;
    Settings->A2 = clWhite;
    // The legend label takes its colours from A1/A2 only when ApplyMarkColours is called.
    ST10->ApplyMarkColours();
    EXPECT_EQ(ST10->DataTab->Label66->palette().color(QPalette::Window), ToQColor(clBlue));
    EXPECT_EQ(ST10->DataTab->Label66->palette().color(QPalette::WindowText), ToQColor(clWhite));
}

TEST_F(DataTab, TextExportOfTheView)
{
    ASSERT_TRUE(Start());
    StoredDraw a, b;
    a.date = QDate(2000, 1, 3);
    b.date = QDate(2000, 1, 4);
    for (int i = 0; i < 20; ++i) {
        a.numbers[i] = i + 1;
        b.numbers[i] = i + 61;
    }
    a.sum = 210;
    b.sum = 1410;
    StoreDraws({ a, b });
    ST10->ComboBox1Change();
    Draws().Last();
    const int row = Draws().RecNo();

    // An empty file queue would leave the save dialog without an answer, as the cancelled export
    // shows.
    Prompts().files.push_back(UserFolder() + "/tahy"); // typed without an extension
    ST10->DataTab->souboruTXT2Click();
    QFile f(UserFolder() + "/tahy.sch"); // the save dialog's own default extension
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
        QStringLiteral("Datum  Číslo 1 až 20  Suma\r\n"
                       "04.01.2000 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 1410\r\n"
                       "03.01.2000  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20  210\r\n"));
    // The export walks the rows but returns to the row that was current.
    EXPECT_EQ(Draws().RecNo(), row) << "the current row is kept";
    EXPECT_EQ(ST10->StatusBar->panelText(0), QStringLiteral("Šťastných 10"));
}

TEST_F(DataTab, DBaseExportReadsBack)
{
    ASSERT_TRUE(Start());
    const auto draws = DailyDraws(QDate(2000, 1, 3), 12);
    StoreDraws(draws);
    ST10->ComboBox1Change();
    Prompts().files.push_back(UserFolder() + "/tahy");
    ST10->DataTab->souboruDBF2Click();
    const QString path = UserFolder() + "/tahy.dbf";
    ASSERT_TRUE(QFile::exists(path));
    // The dBase export goes through the scratch table and points it back to Pom.db afterwards.
    EXPECT_EQ(DataM->Pom.TableName(), ProgramFile("Pom.db")) << "the scratch table is back";

    TTable t;
    t.SetTableName(path);
    t.Open();
    ASSERT_EQ(t.RecordCount(), 12);
    // Newest first, as the view showed them.
    int i = 11;
    // i runs from 11 down because the file starts with the newest draw, which is the last one
    // generated.
    for (t.First(); !t.Eof(); t.Next(), --i) {
        const StoredDraw& d = draws[static_cast<size_t>(i)];
        EXPECT_EQ(t.FieldByName("Datum").AsDate(), d.date);
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(t.FieldByName(QStringLiteral("C%1").arg(k + 1)).AsInteger(), d.numbers[k]);
        EXPECT_EQ(t.FieldByName("Suma").AsInteger(), d.sum);
    }
}

// A year the list offers without draws exports the header line alone, or a table without rows;
// a text named without extension gets the save dialog's default one, a table ".dbf".
TEST_F(DataTab, EmptyYearExportsHeaderOrEmptyTable)
{
    ASSERT_TRUE(Start());
    // Two draws at the end of 2018 and one in 2020 make 2019 an offered year with no draws.
    auto draws = DailyDraws(QDate(2018, 12, 30), 2);
    const auto later = DailyDraws(QDate(2020, 1, 2), 1);
    draws.insert(draws.end(), later.begin(), later.end());
    StoreDraws(draws);
    ST10->DataFilter();
    ST10->DataTab->ComboBox1->setCurrentIndex(ST10->DataTab->ComboBox1->findText("2019"));
    ST10->ComboBox1Change();
    ASSERT_TRUE(Draws().IsEmpty());
    struct Case {
        int kind;
        QString typed, written;
    } cases[] = { { 1, "prazdny", "prazdny.sch" }, { 2, "prazdna.dbf", "prazdna.dbf" }, { 2, "bez", "bez.dbf" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        Prompts().files = { UserFolder() + "/" + c.typed };
        ST10->DataTab->ExportDrawData(c.kind);
        const QString path = UserFolder() + "/" + c.written;
        if (c.kind == 1) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("Datum  Číslo 1 až 20  Suma\r\n"));
        } else {
            const DbfData d = ReadDbf(path);
            EXPECT_TRUE(d.rows.empty());
            // The empty dBase table still carries every field of the draw table layout.
            EXPECT_EQ(d.fields.size(), DrawTableLayout(GameId::St10).fields.size());
        }
    }
    EXPECT_TRUE(Prompts().texts().isEmpty()) << Prompts().texts().join('|').toStdString();
}

TEST_F(DataTab, CancelledExportWritesNothing)
{
    ASSERT_TRUE(Start());
    ST10->DataTab->souboruTXT2Click();
    // With no file name queued, the dialog counts as cancelled and nothing is written.
    EXPECT_TRUE(QDir(UserFolder()).entryList(QDir::Files).isEmpty());
}

TEST_F(DataTab, ExportedDrawsComeBackThroughTheImport)
{
    ASSERT_TRUE(Start());
    const auto draws = DailyDraws(QDate(1999, 11, 1), 300, 3);
    StoreDraws(draws);
    ST10->ComboBox1Change();
    Prompts().files.push_back(UserFolder() + "/tahy.txt");
    ST10->DataTab->souboruTXT2Click();
    // The table is emptied and the filter rebuilt so that every draw found afterwards comes from
    // the import.
    Draws().EmptyTable();
    ST10->DataFilter();
    ASSERT_EQ(Draws().RecordCount(), 0);

    bool askedDuringImport = true;
    // The script receives the modal window; anything but the import chooser is cancelled so the
    // test fails cleanly.
    Prompts().modalScripts.push_back([&askedDuringImport](QWidget* w) {
        auto* import = qobject_cast<TImport*>(w);
        EXPECT_NE(import, nullptr);
        if (!import)
            return int(mrCancel);
        import->RadioButton3->setChecked(true);
        import->DirectoryEdit1->setText(UserFolder());
        import->Button2Click();
        // A data check while the chooser is open reports on its gauge and asks nothing.
        const int before = static_cast<int>(Prompts().texts().size());
        // A data check run while the chooser is open must add no message, so the text count is
        // compared before and after.
        ST10->Kontrola1Click();
        askedDuringImport = static_cast<int>(Prompts().texts().size()) != before;
        // The gauge's maximum equals the 300 draws read from the exported file.
        EXPECT_EQ(import->Gauge1->maximum(), 300);
        return int(mrOk);
    });
    ST10->Importdat1->trigger();
    EXPECT_FALSE(askedDuringImport);
    ST10->ComboBox1Change();
    EXPECT_EQ(Draws().RecordCount(), 300);
    QStringList items;
    for (int i = 0; i < ST10->DataTab->ComboBox1->count(); ++i)
        items << ST10->DataTab->ComboBox1->itemText(i);
    // The year list is rebuilt from the imported draws alone.
    EXPECT_EQ(items, (QStringList { "Vše", "Období", "2000", "1999" }));
    Draws().Last();
    // The view is newest first, so its last row is the first generated draw.
    EXPECT_EQ(Draws().FieldByName("Datum").AsDate(), draws.front().date);
    EXPECT_EQ(Draws().FieldByName("Suma").AsInteger(), draws.front().sum);
}
