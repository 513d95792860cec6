/*
 * Tests TDbGrid against a real table file. The fixture creates Data.db with a date, a short and a
 * number field and a descending index on the date, then opens it and appends four rows. Tests
 * attach the grid either through the shared TDataSource or with SetTable. They then inspect its
 * model, header, column widths, current row and painted pixels. Several checks call processEvents,
 * because posts, closes and reopens are expected to reach the grid only after events run, not
 * inside the call that changed the table.
 */
#include "platform/DbGrid.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

class DbGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A separate TTable creates the file, and t then opens the same file by name, ordered by
        // the DatumOk index.
        TTable c;
        c.SetTableName(QDir(TestHome()).filePath("Data.db"));
        c.AddFieldDef("Datum", FieldType::Date);
        c.AddFieldDef("C1", FieldType::Short);
        c.AddFieldDef("Vyhra", FieldType::Number);
        c.AddIndexDef("DatumOk", "Datum", ixDescending);
        c.CreateTable();
        t.SetTableName(c.TableName());
        t.SetIndexName("DatumOk");
        t.Open();
        // Rows get the dates 1 to 4 January 2000, C1 values 10 to 40 and Vyhra values 0.5 to 2.
        // Under the descending index, row 0 is 4.1.2000 with C1 40 and Vyhra 2.
        for (int i = 1; i <= 4; ++i)
            add(QDate(2000, 1, i), i * 10, i / 2.0);
    }
    void add(const QDate& d, int c1, double win)
    {
        t.Append();
        t.FieldByName("Datum").SetAsDate(d);
        t.FieldByName("C1").SetAsInteger(c1);
        t.FieldByName("Vyhra").SetAsFloat(win);
        t.Post();
    }
    // Reads the model's default display role as text, which is what the grid paints.
    QString cell(int r, int c) { return grid.model()->index(r, c).data().toString(); }
    TTable t;
    TDataSource source { &t };
    TDbGrid grid;
};

TEST_F(DbGridTest, ShowsTheColumnsOfTheViewInItsOrder)
{
    grid.SetDataSource(&source);
    grid.SetColumns(
        { { "Datum", "Datum", 80 }, { "C1", "1.", 30, Qt::AlignRight | Qt::AlignVCenter }, { "Vyhra", "Výhra" } });
    ASSERT_EQ(grid.model()->rowCount(), 4);
    // Dates show as d.M.yyyy, and numbers drop trailing zeros and use a decimal comma, so 0.5
    // shows as 0,5.
    EXPECT_EQ(cell(0, 0), "4.1.2000");
    EXPECT_EQ(cell(0, 1), "40");
    EXPECT_EQ(cell(0, 2), "2");
    EXPECT_EQ(cell(2, 2), "1"); // 2 / 2.0
    EXPECT_EQ(cell(3, 2), "0,5");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "1.");
    // The alignment given in the column spec reaches the model's TextAlignmentRole.
    EXPECT_EQ(grid.model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(),
        static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(grid.columnWidth(0), 80);
}

TEST_F(DbGridTest, ColumnsGrowToTheirTitlesAndToAWholeDate)
{
    // Minimum widths are measured with the fonts the grid draws with: bold header text for titles,
    // the plain cell font for dates, and bold cell text for the last column's sample value.
    QFont bold = grid.horizontalHeader()->font();
    bold.setBold(true); // the current column's title is drawn bold
    const QFontMetrics titles(bold);
    const int date = grid.fontMetrics().horizontalAdvance("28.12.2088");
    QFont boldCells = grid.font();
    boldCells.setBold(true);
    const QFontMetrics money(boldCells);
    auto check = [&](const char* when) {
        EXPECT_GT(grid.columnWidth(0), titles.horizontalAdvance("Datum    č.")) << when;
        EXPECT_GT(grid.columnWidth(0), date) << when;
        EXPECT_GT(grid.columnWidth(1), titles.horizontalAdvance("Vsazeno")) << when;
        EXPECT_EQ(grid.columnWidth(2), 300) << when << ": a wide enough column keeps its width";
        EXPECT_GT(grid.columnWidth(3), money.horizontalAdvance("40000000")) << when << ": a whole bold win";
    };
    // Each column asks for a width below what its title or content needs, except the third, whose
    // 300 already suffices and must stay unchanged. The fifth member of the last column is the
    // sample text it must fit.
    const std::vector<TColumn> columns { { "Datum", "Datum    č.", 20 }, { "C1", "Vsazeno", 5 }, { "Vyhra", "x", 300 },
        { "Vyhra", "Výhra", 10, Qt::AlignRight, "40000000" } };

    grid.SetDataSource(&source);
    grid.SetColumns(columns);
    check("columns set on an open table");

    // Refresh must not shrink a width that was set by hand.
    grid.setColumnWidth(1, 200);
    grid.Refresh();
    EXPECT_EQ(grid.columnWidth(1), 200) << "a width the user widened stays over a re-read";

    // Columns set while the table is closed learn that Datum holds dates when it opens.
    TDbGrid late;
    // With the table closed, SetColumns cannot see the field types. The date width must be applied
    // once t opens and events have run.
    t.Close();
    late.SetDataSource(&source);
    late.SetColumns(columns);
    t.Open();
    QCoreApplication::processEvents();
    EXPECT_GT(late.columnWidth(0), date);
}

TEST_F(DbGridTest, WithoutColumnsEveryFieldIsShown)
{
    grid.SetTable(&t);
    // Without SetColumns there is one column per field, in table order, titled with the field
    // name.
    EXPECT_EQ(grid.model()->columnCount(), 3);
    EXPECT_EQ(grid.model()->headerData(2, Qt::Horizontal).toString(), "Vyhra");
}

TEST_F(DbGridTest, CurrentRowFollowsTheCursorBothWays)
{
    grid.SetTable(&t);
    // RecNo counts from 1 while model rows count from 0, so record 3 is row 2. Moving the grid to
    // row 1 moves the cursor to record 2, whose C1 is 30 because the dates descend.
    t.SetRecNo(3);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    grid.setCurrentIndex(grid.model()->index(1, 0));
    EXPECT_EQ(t.RecNo(), 2);
    EXPECT_EQ(t.FieldByName("C1").AsInteger(), 30);
}

TEST_F(DbGridTest, ManyPostsReReadTheViewOnce)
{
    grid.SetTable(&t);
    QSignalSpy resets(grid.model(), &QAbstractItemModel::modelReset);
    // Each of the 200 Posts notifies the grid, and the notifications must collapse into a single
    // model reset once events run.
    for (int i = 0; i < 200; ++i)
        add(QDate(2001, 1, 1).addDays(i), 1, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(grid.model()->rowCount(), 204);
    // The last date added is the newest, so it leads under the descending index.
    EXPECT_EQ(cell(0, 0), QDate(2001, 1, 1).addDays(199).toString("d.M.yyyy"));
    t.SetFilter(Filter::Field("C1") == 20);
    t.SetFiltered(true);
    // Here the filter reaches the grid through an explicit Refresh, and only the row with C1 == 20
    // passes.
    grid.Refresh();
    EXPECT_EQ(grid.model()->rowCount(), 1);
    t.Close();
    QCoreApplication::processEvents();
    // A closed table leaves an empty model once its close has been processed.
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(DbGridTest, HookColoursCells)
{
    grid.SetTable(&t);
    // Unmarked cells get a default CellColours, and the model then reports invalid BackgroundRole
    // data for them, not some colour.
    grid.SetCellColourHook([](int, int column, const QVariant& v) {
        CellColours c;
        if (column == 1 && v.toInt() == 20) {
            c.background = Qt::red;
            c.font = Qt::white;
        }
        return c;
    });
    // Row 2 holds C1 20, because the rows run 40, 30, 20, 10.
    const QModelIndex marked = grid.model()->index(2, 1), plain = grid.model()->index(0, 1);
    EXPECT_EQ(marked.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(marked.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(plain.data(Qt::BackgroundRole).isValid());

    // In the selected row the marked cell keeps its colours; the others show the selection.
    grid.resize(400, 200);
    grid.show();
    grid.selectRow(2);
    grid.setCurrentIndex(marked);
    const QImage shot = grid.viewport()->grab().toImage();
    auto colourAt
        = [&](const QModelIndex& i) { return QColor(shot.pixel(grid.visualRect(i).topLeft() + QPoint(1, 1))); };
    EXPECT_EQ(colourAt(marked), QColor(Qt::red));
    const QColor other = colourAt(grid.model()->index(2, 0));
    // The highlight of either palette group is accepted, since the window may or may not be active
    // while the test runs.
    EXPECT_TRUE(other == grid.palette().color(QPalette::Active, QPalette::Highlight)
        || other == grid.palette().color(QPalette::Inactive, QPalette::Highlight))
        << other.name().toStdString();
}

TEST_F(DbGridTest, ATableReopenedWithFewerFieldsIsShownOnlyAfterTheReRead)
{
    grid.SetDataSource(&source);
    grid.SetColumns({ { "Datum", "Datum" }, { "Vyhra", "Výhra" } });
    // The data set is pointed at a table that lacks the grid's last column, as a scratch set is.
    TTable c;
    c.SetTableName(QDir(TestHome()).filePath("Pom.db"));
    c.AddFieldDef("Datum", FieldType::Date);
    c.CreateTable();
    t.Close();
    t.SetTableName(c.TableName());
    t.SetIndexName({});
    t.Open();
    t.Append();
    t.FieldByName("Datum").SetAsDate({ 2001, 2, 3 });
    t.Post();
    // Until the grid re-reads, its old columns may still be painted: they show nothing.
    EXPECT_EQ(cell(0, 1), "");
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), 1);
    EXPECT_EQ(cell(0, 0), "3.2.2001");
    // After the re-read, the missing Vyhra column still shows empty.
    EXPECT_EQ(cell(0, 1), "");
}

} // namespace
