// The systems editors of Sportka and 5 ze 40 (one shared window), run in a started game.
#include "shell/systems/LottoSystemEditor.h"
#include "sportka/F_DataRozpis.h"
#include "ze40/F_ZDatRoz.h"

#include "common/ExchangeFile.h"
#include "common/StoredSystem.h"
#include "common/SystemsExchange.h"
#include "platform/Table.h"
#include "shell/start/SInit.h"
#include "shell/systems/F_ExpRoz.h"
#include "shell/systems/F_ImpRoz.h"
#include "support/StartedGame.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace
{
class LottoEditor : public StartedGameTest, public ::testing::WithParamInterface<GameId>
{
protected:
    LottoEditor()
        : StartedGameTest(GetParam())
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(Start());
        Prompts().messages.clear();
    }
    void TearDown() override
    {
        delete w;
        StartedGameTest::TearDown();
    }
    GameId game() const { return GetParam(); }
    int positions() const { return MaxSystemPositions(game()); }
    TTable& table() const { return *RegisteredDataSets[int(game())].Rozpis; }
    void open()
    {
        QWidget* parent = OpenGameWindow()->Window();
        if (game() == GameId::Sportka)
            w = DataRozpis = new TDataRozpis(parent);
        else
            w = ZDatRoz = new TZDatRoz(parent);
    }
    // A new system: the header values typed and left in order (empty texts left empty).
    void header(const QString& columns, const QString& numbers, const QString& bankers)
    {
        if (!w->Entering())
            w->Button2Click();
        w->Edit91->setText(columns);
        w->Edit91Exit();
        w->Edit92->setText(numbers);
        w->Edit92Exit();
        w->Edit93->setText(bankers);
        w->Edit93Exit();
    }
    void header(int columns, int numbers, int bankers)
    {
        header(QString::number(columns), QString::number(numbers), QString::number(bankers));
    }
    // The code the tests type into row r of column c: distinct within a column.
    static int code(int c, int r, int numbers, int bankers) { return bankers + 1 + (c + r) % (numbers - bankers); }
    // Types every non-banker cell of the shown page.
    void typePage(int numbers, int bankers)
    {
        for (int k = 1; k <= 15; ++k) {
            const int c = SystemEditorCells::ColumnAt(w->Page(), k);
            if (c > w->Cells.Columns)
                break;
            for (int r = bankers + 1; r <= positions(); ++r)
                w->CellEdit(k, r)->setText(QString::number(code(c, r, numbers, bankers)));
        }
    }
    // Fills every cell of the system and shows the page again.
    void fillAll(int numbers, int bankers)
    {
        for (int c = 1; c <= w->Cells.Columns; ++c)
            for (int r = bankers + 1; r <= positions(); ++r)
                w->Cells.SetCell(r, c, code(c, r, numbers, bankers));
        w->ShowPage();
    }
    void store(const QString& name, const SystemCodes& s, const QString& guarantee = QString())
    {
        table().Append();
        StoreSystemRecord(game(), table(), name, guarantee, s);
        table().Post();
    }
    // A system of the game: columns of consecutive codes from start.
    SystemCodes system(int columns, int numbers, int start) const
    {
        SystemCodes s { columns, numbers, positions(), 0, {} };
        for (int c = 0; c < columns; ++c) {
            SystemRow row {};
            for (int p = 0; p < positions(); ++p)
                row[size_t(p)] = uint8_t((start + c + p) % numbers + 1);
            s.codes.push_back(row);
        }
        return s;
    }
    TLottoSystemEditor* w = nullptr;
};

std::string gameName(const ::testing::TestParamInfo<GameId>& info)
{
    return info.param == GameId::Sportka ? "Sportka" : "Ze40";
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Games, LottoEditor, ::testing::Values(GameId::Sportka, GameId::Ze40), gameName);

TEST_P(LottoEditor, NewSystemStoredFieldByField)
{
    open();
    EXPECT_EQ(w->windowTitle(),
        game() == GameId::Sportka ? "Práce s databází rozpisů - hra Sportka"
                                  : "Práce s databází rozpisů - hra 5 ze 40");
    EXPECT_EQ(w->HelpContext, game() == GameId::Sportka ? 210 : 310);
    // A single border and the system menu only: the window keeps its size.
    EXPECT_TRUE(w->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_EQ(w->ComboBox1->count(), 0);
    EXPECT_TRUE(w->Edit91->isReadOnly());

    // Three columns with their bankers: Sportka over 8 numbers with 2, 5 ze 40 over 6 with 1.
    const bool sportka = game() == GameId::Sportka;
    const int numbers = sportka ? 8 : 6, bankers = sportka ? 2 : 1;
    const std::vector<std::vector<int>> columns = sportka
        ? std::vector<std::vector<int>> { { 1, 2, 3, 4, 5, 6 }, { 1, 2, 3, 4, 7, 8 }, { 1, 2, 5, 6, 7, 8 } }
        : std::vector<std::vector<int>> { { 1, 2, 3, 4, 5 }, { 1, 2, 3, 4, 6 }, { 1, 2, 3, 5, 6 } };
    const QStringList fields = sportka ? QStringList { "010101", "020202", "030305", "040406", "050707", "060808" }
                                       : QStringList { "010101", "020202", "030303", "040405", "050606" };
    header(3, numbers, bankers);
    EXPECT_EQ(w->Button2->text(), SaveSystemCaption);
    EXPECT_FALSE(w->Edit91->isReadOnly());
    const int price = sportka ? Settings->CastkaS : Settings->CastkaZ;
    EXPECT_GT(price, 0);
    EXPECT_EQ(w->Edit94->text(), QString::number(3 * price));
    EXPECT_FALSE(w->ScrollBar1->isEnabled());
    EXPECT_EQ(w->ColumnLabels[2]->text(), "3");
    EXPECT_EQ(w->ColumnLabels[3]->text(), "");
    for (int r = 1; r <= bankers; ++r) {
        EXPECT_EQ(w->CellEdit(3, r)->text(), QString::number(r));
        EXPECT_TRUE(w->CellEdit(3, r)->styleSheet().contains("red"));
    }
    EXPECT_FALSE(w->CellEdit(3, bankers + 1)->styleSheet().contains("red"));
    for (int k = 1; k <= 3; ++k)
        for (int r = bankers + 1; r <= positions(); ++r)
            w->CellEdit(k, r)->setText(QString::number(columns[size_t(k - 1)][size_t(r - 1)]));
    w->Memo1->setPlainText("Záruka 3 při 4");

    Prompts().inputs.push_back(std::nullopt); // cancelled: nothing written, still entering
    w->Button2Click();
    EXPECT_EQ(table().RecordCount(), 0);
    EXPECT_TRUE(w->Entering());
    EXPECT_EQ(Prompts().messages.back().text, "Název rozpisu|Zadejte název rozpisu: ");

    Prompts().inputs.push_back(QStringLiteral("Malý"));
    w->Button2Click();
    ASSERT_EQ(table().RecordCount(), 1);
    EXPECT_FALSE(w->Entering());
    EXPECT_TRUE(w->Edit91->isReadOnly());
    EXPECT_EQ(w->ComboBox1->currentText(), "Malý");
    table().First();
    EXPECT_EQ(table().FieldByName("Sazenek").AsInteger(), 3);
    EXPECT_EQ(table().FieldByName("Pc").AsInteger(), numbers);
    EXPECT_EQ(table().FieldByName("PcT").AsInteger(), bankers);
    EXPECT_EQ(table().FieldByName("Zaruka").AsString(), "Záruka 3 při 4");
    EXPECT_TRUE(table().FieldByName("Typ").IsNull());
    for (int r = 1; r <= positions(); ++r) {
        EXPECT_EQ(table().FieldByName(SystemCodeField(r, 1)).AsString(), fields[r - 1]) << r;
        for (int part = 2; part <= 4; ++part)
            EXPECT_EQ(table().FieldByName(SystemCodeField(r, part)).AsString(), "") << r << " " << part;
    }
}

TEST_P(LottoEditor, PagesAndCountChangesKeepTypedCells)
{
    open();
    const int n = positions() + 6;
    header(20, n, 0);
    EXPECT_TRUE(w->ScrollBar1->isEnabled());
    EXPECT_EQ(w->ScrollBar1->maximum(), 2);
    typePage(n, 0);
    // Enter in the last row of page column 15 stores page 1 and shows page 2.
    w->CellEnter(6 * 14 + positions());
    EXPECT_EQ(w->Page(), 2);
    EXPECT_EQ(w->Label21->text(), "Strana 2");
    EXPECT_EQ(w->ColumnLabels[4]->text(), "20");
    EXPECT_EQ(w->ColumnLabels[5]->text(), "");
    EXPECT_EQ(w->Cells.Cell(positions(), 15), code(15, positions(), n, 0));
    typePage(n, 0);
    w->ScrollBar1->setValue(1); // the user's scroll stores page 2 first
    EXPECT_EQ(w->Cells.Cell(1, 20), code(20, 1, n, 0));
    EXPECT_EQ(w->CellEdit(2, 1)->text(), QString::number(code(2, 1, n, 0)));

    // A cell typed on the shown page and never stored survives a change of the column count.
    w->CellEdit(4, 2)->setText("1");
    w->Edit91->setText("18");
    w->Edit91Exit();
    EXPECT_EQ(w->Cells.Columns, 18);
    EXPECT_EQ(w->CellEdit(4, 2)->text(), "1");
    EXPECT_EQ(w->Cells.Cell(1, 18), code(18, 1, n, 0));
    EXPECT_EQ(w->Cells.Cell(1, 19), 0); // past the columns: gone
    w->Edit91->setText("20");
    w->Edit91Exit();
    EXPECT_EQ(w->Cells.Cell(1, 19), 0);

    // Bankers fill their rows and keep every other cell; fewer bankers leave the codes black.
    w->CellEdit(5, 3)->setText("2");
    w->Edit93->setText("2");
    w->Edit93Exit();
    EXPECT_EQ(w->CellEdit(4, 2)->text(), "2");
    EXPECT_EQ(w->CellEdit(5, 3)->text(), "2");
    EXPECT_EQ(w->Cells.Cell(2, 18), 2);
    EXPECT_EQ(w->Cells.Cell(3, 18), code(18, 3, n, 0));
    w->Edit93->setText("0");
    w->Edit93Exit();
    EXPECT_EQ(w->CellEdit(4, 2)->text(), "2");
    EXPECT_FALSE(w->CellEdit(4, 2)->styleSheet().contains("red"));
    EXPECT_EQ(w->Edit94->text(), QString::number(20 * SystemColumnPrice(game())));
}

// A page the program shows by itself (a new system, a system chosen, fewer columns) drops what the
// page shown before held; only the user's own page change stores the shown page.
TEST_P(LottoEditor, PagesShownByTheProgramKeepNoCellsOfThePageBefore)
{
    const int n = positions() + 6;
    store("Dlouhý", system(20, n, 0));
    store("Krátký", system(3, positions() + 2, 1));
    open();
    auto secondPageEmpty = [&](const char* path) {
        for (int c = 16; c <= 20; ++c)
            for (int r = 1; r <= positions(); ++r)
                EXPECT_EQ(w->Cells.Cell(r, c), 0) << path << ": row " << r << ", column " << c;
    };
    auto showLongOnPage2 = [&] {
        w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Dlouhý"));
        w->ComboBox1Change();
        w->ScrollBar1->setValue(2);
        ASSERT_EQ(w->CellEdit(1, 1)->text(), QString::number(system(20, n, 0).codes[15][0]));
    };

    // A new system of 20 columns with only page 1 typed: the save stops at page 2's first cell.
    showLongOnPage2();
    header(20, n, 0);
    EXPECT_EQ(w->Page(), 1);
    secondPageEmpty("new system");
    typePage(n, 0);
    Prompts().inputs.push_back(QStringLiteral("Nový"));
    w->Button2Click();
    EXPECT_TRUE(w->Entering());
    EXPECT_EQ(table().RecordCount(), 2);
    EXPECT_EQ(w->Page(), 2);
    EXPECT_EQ(w->CellEdit(1, 1)->text(), "");
    Prompts().answers.push_back(mrYes);
    w->Button1Click();
    delete w;

    // A system of 3 columns chosen on page 2 and corrected to 20 columns.
    open();
    showLongOnPage2();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Krátký"));
    w->ComboBox1Change();
    EXPECT_EQ(w->Page(), 1);
    w->Button4Click();
    w->Edit91->setText("20");
    w->Edit91Exit();
    secondPageEmpty("correction");
    w->ScrollBar1->setValue(2);
    EXPECT_EQ(w->CellEdit(1, 1)->text(), "");

    // Fewer columns left on the last page, typed full, then more again: the columns dropped stay
    // empty.
    typePage(positions() + 2, 0);
    w->Edit91->setText("10");
    w->Edit91Exit();
    EXPECT_EQ(w->Page(), 1);
    w->Edit91->setText("20");
    w->Edit91Exit();
    secondPageEmpty("fewer columns, then more");
}

TEST_P(LottoEditor, HeaderAndCellRefusals)
{
    open();
    // While the number count is not set every code is refused when its cell is left.
    header(QStringLiteral("5"), QString(), QString());
    w->CellEdit(1, 1)->setText("1");
    w->CellExit(1);
    EXPECT_EQ(w->CellEdit(1, 1)->text(), "");
    EXPECT_EQ(Prompts().beeps(), 1);

    // Each header edit (0 columns, 1 numbers, 2 bankers) with a value just outside and inside.
    const int most = Game(game()).maxNumber, p = positions();
    const struct {
        int edit;
        int value;
        bool refused;
    } cases[] = {
        { 0, 509, true },
        { 0, 508, false },
        { 1, p - 1, true },
        { 1, p, false },
        { 1, most + 1, true },
        { 1, most, false },
        { 2, p, true },
        { 2, p - 1, false },
    };
    for (const auto& c : cases) {
        QLineEdit* edit = c.edit == 0 ? w->Edit91 : c.edit == 1 ? w->Edit92 : w->Edit93;
        const int beeps = Prompts().beeps();
        edit->setText(QString::number(c.value));
        if (c.edit == 0)
            w->Edit91Exit();
        else if (c.edit == 1)
            w->Edit92Exit();
        else
            w->Edit93Exit();
        EXPECT_EQ(Prompts().beeps() - beeps, c.refused ? 1 : 0) << c.edit << " " << c.value;
        EXPECT_EQ(edit->text().isEmpty(), c.refused) << c.edit << " " << c.value;
    }
    EXPECT_EQ(w->Cells.Numbers, Game(game()).maxNumber);
    EXPECT_EQ(w->Cells.Bankers, positions() - 1);

    // A pasted banker text that is not a number empties the edit and drops the bankers.
    w->Edit93->setText("x");
    w->Edit93Exit();
    EXPECT_EQ(w->Edit93->text(), "");
    EXPECT_EQ(w->Cells.Bankers, 0);

    // The banker edit takes only the digits of the game's banker counts.
    w->Edit93->clear();
    const int beeps = Prompts().beeps();
    QTest::keyClick(w->Edit93, char('0' + positions()));
    EXPECT_EQ(w->Edit93->text(), "");
    QTest::keyClick(w->Edit93, char('0' + positions() - 1));
    EXPECT_EQ(w->Edit93->text(), QString::number(positions() - 1));
    QTest::keyClick(w->Edit91, 'x');
    EXPECT_EQ(Prompts().beeps() - beeps, 2);
}

TEST_P(LottoEditor, TabOrderAndGuaranteeLength)
{
    open();
    // Header edits, the cells down each column, the guarantee text; then Sportka's buttons and
    // its list last, 5 ze 40's list before the buttons.
    std::vector<QWidget*> expected { w->Edit91, w->Edit92, w->Edit93 };
    for (int k = 1; k <= 15; ++k)
        for (int r = 1; r <= positions(); ++r)
            expected.push_back(w->CellEdit(k, r));
    expected.push_back(w->Memo1);
    if (game() == GameId::Ze40)
        expected.push_back(w->ComboBox1);
    for (QWidget* b : { w->Button2, w->Button4, w->Button9, w->Button10, w->Button3, w->Button1 })
        expected.push_back(b);
    if (game() == GameId::Sportka)
        expected.push_back(w->ComboBox1);
    std::vector<QWidget*> chain { w->Edit91 };
    for (QWidget* x = w->Edit91->nextInFocusChain(); chain.size() < expected.size() && x != w->Edit91;
         x = x->nextInFocusChain())
        if (x->focusPolicy() & Qt::TabFocus)
            chain.push_back(x);
    EXPECT_EQ(chain, expected);

    // The guarantee text keeps its first 5000 characters, also when more are pasted.
    w->Button2Click();
    w->Memo1->insertPlainText(QString(4990, QLatin1Char('a')));
    w->Memo1->insertPlainText(QStringLiteral("0123456789ABCDEF"));
    EXPECT_EQ(w->Memo1->toPlainText(), QString(4990, QLatin1Char('a')) + QStringLiteral("0123456789"));
}

TEST_P(LottoEditor, ChecksBeforeSaving)
{
    using F = SystemEditorCells::Fault;
    open();
    // No column count, then no number count: a box each and nothing stored.
    header(QString(), QString(), QString());
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), "Chybně zadaný počet sloupců !!!");
    EXPECT_EQ(w->focusWidget(), w->Edit91);
    header(QStringLiteral("3"), QString(), QString());
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), "Chybně zadaný počet čísel !!!");
    EXPECT_EQ(w->focusWidget(), w->Edit92);

    // An empty cell in column 151: a beep only, page 11 shown and its cell focused.
    const int n = positions() + 4;
    header(160, n, 1);
    fillAll(n - 1, 1);
    w->Cells.SetCell(2, 151, 0);
    w->Cells.SetCell(3, 155, 0);
    const int beeps = Prompts().beeps();
    const size_t boxes = Prompts().texts().size();
    w->Button2Click();
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    EXPECT_EQ(Prompts().texts().size(), boxes);
    EXPECT_EQ(w->Page(), 11);
    EXPECT_EQ(w->focusWidget(), w->CellEdit(1, 2));
    EXPECT_TRUE(w->Entering());

    // A code repeated in a column: the later row of the pair is focused.
    fillAll(n - 1, 1);
    const std::vector<int> repeated = { 1, 3, 5, 3, 5, 7 };
    for (int r = 2; r <= positions(); ++r)
        w->Cells.SetCell(r, 40, repeated[size_t(r - 1)]);
    w->ShowPage();
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), "V jednom sloupci se nesmějí čísla opakovat !!!");
    EXPECT_EQ(w->Page(), 3);
    EXPECT_EQ(w->focusWidget(), w->CellEdit(10, 4));

    // A code above the number count (typed before the count was lowered) names its column.
    fillAll(n - 1, 1);
    w->Cells.SetCell(positions(), 77, n);
    w->ShowPage();
    w->Edit92->setText(QString::number(n - 1));
    w->Edit92Exit();
    w->Button2Click();
    EXPECT_EQ(Prompts().texts().last(), SystemEditorFaultText({ F::CodeOutOfRange, positions(), 77 }, n - 1));
    EXPECT_EQ(w->Page(), 6);
    EXPECT_EQ(table().RecordCount(), 0);
    EXPECT_TRUE(w->Entering());
}

TEST_P(LottoEditor, ChoosesCorrectsDeletesAndAsksBeforeLeaving)
{
    store("Abc", system(2, positions() + 1, 0), "záruka");
    store("ABCD", system(1, positions(), 0));
    open();
    ASSERT_EQ(w->ComboBox1->count(), 2);
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Abc"));
    w->ComboBox1Change();
    EXPECT_EQ(w->Edit91->text(), "2"); // the record itself, not the first name it begins
    EXPECT_EQ(w->Edit92->text(), QString::number(positions() + 1));
    EXPECT_EQ(w->Memo1->toPlainText(), "záruka");
    EXPECT_EQ(w->CellEdit(2, 1)->text(), "2");
    EXPECT_EQ(w->Edit94->text(), QString::number(2 * SystemColumnPrice(game())));

    // The correction is saved back into its own record.
    const qint64 abc = FindStoredSystem(table(), "Abc");
    w->Button4Click();
    EXPECT_TRUE(w->Correcting());
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    EXPECT_FALSE(w->Button2->isEnabled());
    w->CellEdit(2, 1)->setText("1"); // column 2: 1, 3 .. P + 1
    w->Button4Click();
    EXPECT_FALSE(w->Correcting());
    ASSERT_EQ(table().RecordCount(), 2);
    EXPECT_EQ(FindStoredSystem(table(), "Abc"), abc);
    ASSERT_TRUE(GotoStoredSystem(table(), abc));
    const SystemCodes corrected = ReadSystemRecord(game(), table());
    EXPECT_EQ(corrected.codes[1][0], 1);
    EXPECT_EQ(corrected.codes[0], system(2, positions() + 1, 0).codes[0]);

    // Leaving a correction or an entry asks; No keeps the window, also at the close box.
    w->show();
    w->Button4Click();
    Prompts().answers.push_back(mrNo);
    w->Button1Click();
    EXPECT_EQ(Prompts().texts().last(), LeaveCorrectionText("Abc"));
    EXPECT_TRUE(w->isVisible());
    w->Button1Click();
    EXPECT_FALSE(w->isVisible()); // the answer Yes
    delete w;
    w = nullptr;

    open();
    w->show();
    w->Button2Click();
    Prompts().answers.push_back(mrNo);
    w->close();
    EXPECT_EQ(Prompts().texts().last(), LeaveNewSystemText);
    EXPECT_TRUE(w->isVisible());
    Prompts().answers.push_back(mrNo);
    QTest::keyClick(w, Qt::Key_Escape); // Esc is "Opustit"
    EXPECT_EQ(Prompts().texts().last(), LeaveNewSystemText);
    EXPECT_TRUE(w->isVisible());
    const size_t questions = Prompts().texts().size();
    Prompts().answers.push_back(mrYes);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Prompts().texts().size(), questions + 1); // asked once
    delete w;
    w = nullptr;

    // Deleting asks and removes exactly the chosen record; while browsing, leaving asks nothing.
    open();
    w->show();
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("ABCD"));
    w->ComboBox1Change();
    Prompts().answers.push_back(mrNo);
    w->Button3Click();
    EXPECT_EQ(Prompts().texts().last(), DeleteSystemQuestion("ABCD"));
    EXPECT_EQ(table().RecordCount(), 2);
    Prompts().answers.push_back(mrYes);
    w->Button3Click();
    EXPECT_EQ(table().RecordCount(), 1);
    ASSERT_EQ(w->ComboBox1->count(), 1);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Abc");
    EXPECT_EQ(w->Edit91->text(), "2");
    // The last one deleted: the window shows no system.
    Prompts().answers.push_back(mrYes);
    w->Button3Click();
    EXPECT_EQ(table().RecordCount(), 0);
    EXPECT_EQ(w->ComboBox1->count(), 0);
    EXPECT_EQ(w->Edit91->text(), "");
    EXPECT_EQ(w->Edit94->text(), "");
    EXPECT_EQ(w->CellEdit(1, 1)->text(), "");
    EXPECT_EQ(w->Memo1->toPlainText(), "");
    EXPECT_EQ(w->ColumnLabels[0]->text(), "");
    const size_t asked = Prompts().texts().size();
    w->Button1Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Prompts().texts().size(), asked);
}

// A stored system shows its own banker cells, and a correction that only passes through the
// header values saves them back unchanged.
TEST_P(LottoEditor, StoredBankerCellsAreLoadedAndKeptByACorrection)
{
    SystemCodes stored = system(2, positions() + 2, 1); // columns from code 2 and 3
    stored.bankers = 2;
    store("Tutovky", stored);
    open();
    ASSERT_EQ(w->ComboBox1->count(), 1);
    w->ComboBox1Change();
    for (int c = 1; c <= 2; ++c)
        for (int r = 1; r <= positions(); ++r)
            EXPECT_EQ(w->CellEdit(c, r)->text(), QString::number(stored.codes[size_t(c - 1)][size_t(r - 1)]))
                << "column " << c << ", row " << r;
    EXPECT_EQ(w->CellEdit(1, 2)->styleSheet(), "color: red");
    EXPECT_EQ(w->CellEdit(1, 3)->styleSheet(), "");

    w->Button4Click();
    w->Edit91Exit();
    w->Edit92Exit();
    w->Edit93Exit();
    w->Button4Click();
    EXPECT_FALSE(w->Correcting());
    ASSERT_TRUE(GotoStoredSystem(table(), FindStoredSystem(table(), "Tutovky")));
    const SystemCodes saved = ReadSystemRecord(game(), table());
    EXPECT_EQ(saved.bankers, 2);
    EXPECT_EQ(saved.codes, stored.codes);

    // Giving a new banker count fills the banker rows again.
    w->Button4Click();
    w->Edit93->setText("1");
    w->Edit93Exit();
    w->Edit93->setText("2");
    w->Edit93Exit();
    EXPECT_EQ(w->CellEdit(2, 1)->text(), "1");
    EXPECT_EQ(w->CellEdit(2, 2)->text(), "2");
}

TEST_P(LottoEditor, ExportsAndImportsThroughTheExchangeDialogs)
{
    open();
    Prompts().answers.clear();
    w->Button9Click(); // nothing to export
    EXPECT_EQ(Prompts().texts().last(), EmptySystemsText);

    store("První", system(200, positions() + 10, 0), "záruka");
    store("Druhý", system(3, positions() + 2, 1));
    delete w;
    open();
    const QString file = QDir(TestHome()).filePath(QStringLiteral("moje") + ExchangeExtension(game()));
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* e = static_cast<Texproz*>(d);
        EXPECT_EQ(e->RxCheckListBox1->count(), 2);
        e->CheckBox1->setChecked(true);
        e->CheckBox1Click();
        Prompts().files = { file };
        e->Button2Click();
        return int(mrCancel);
    });
    w->Button9Click();
    EXPECT_EQ(ReadExchangeNames(file).names.size(), 2);

    // "Druhý" deleted, then brought back from the file; the list is read again.
    ASSERT_TRUE(GotoStoredSystem(table(), FindStoredSystem(table(), "První")));
    const SystemCodes first = ReadSystemRecord(game(), table());
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Druhý"));
    w->ComboBox1Change();
    Prompts().answers.push_back(mrYes);
    w->Button3Click();
    ASSERT_EQ(w->ComboBox1->count(), 1);
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* i = static_cast<TImpRoz*>(d);
        i->DirectoryListBox1->SetDirectory(TestHome());
        EXPECT_EQ(i->FileListBox1->count(), 1);
        i->FileListBox1->setCurrentRow(0);
        EXPECT_EQ(i->RxCheckListBox1->count(), 2);
        i->CheckBox1->setChecked(true);
        i->CheckBox1Click();
        i->CheckBox2->setChecked(false);
        Prompts().inputs = { std::nullopt }; // "První" exists: skipped
        EXPECT_EQ(i->ImportTicked(), 1);
        return int(mrCancel);
    });
    w->Button10Click();
    EXPECT_EQ(table().RecordCount(), 2);
    EXPECT_EQ(w->ComboBox1->count(), 2);
    EXPECT_FALSE(w->Entering());
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("Druhý"));
    w->ComboBox1Change();
    EXPECT_EQ(w->Cells.Codes().codes, system(3, positions() + 2, 1).codes);
    w->ComboBox1->setCurrentIndex(w->ComboBox1->findText("První"));
    w->ComboBox1Change();
    EXPECT_EQ(w->Cells.Codes().codes, first.codes);
    EXPECT_EQ(w->ScrollBar1->maximum(), 14);

    // An import while a system is being typed asks first; No keeps the entry.
    w->Button2Click();
    Prompts().answers.push_back(mrNo);
    w->Button10Click();
    EXPECT_EQ(Prompts().texts().last(), LeaveNewSystemText);
    EXPECT_TRUE(w->Entering());
}

// Run modally, the editor is hidden while an exchange dialog is up and comes back in the same
// run, modal and working.
TEST_P(LottoEditor, StepsAsideForTheExchangeDialogsAndComesBackInItsRun)
{
    store("První", system(3, positions() + 2, 0));
    open();
    std::vector<bool> shownDuringDialogs;
    auto dialog = [&](QWidget*) {
        shownDuringDialogs.push_back(w->isVisible());
        return int(mrCancel);
    };
    Prompts().modalScripts = { dialog, dialog };
    int back = 0;
    auto cameBack = [&] {
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), w);
        ++back;
    };
    QTimer::singleShot(0, w, [&] {
        w->Button9Click();
        QTimer::singleShot(0, w, [&] {
            cameBack();
            w->Button10Click();
            QTimer::singleShot(0, w, [&] {
                cameBack();
                w->Button2Click();
                EXPECT_TRUE(w->Entering());
                Prompts().answers.push_back(mrYes);
                w->Button1Click();
            });
        });
    });
    QTimer::singleShot(10000, w, [&] { w->done(QDialog::Rejected); }); // a run that never ends
    w->exec();
    EXPECT_EQ(shownDuringDialogs, (std::vector<bool> { false, false }));
    ASSERT_EQ(back, 2) << "the run ended with the dialog";
    EXPECT_EQ(Prompts().texts().last(), LeaveNewSystemText);
    EXPECT_FALSE(w->isVisible());
}

// With nothing to export the editor stays in view: the warning is given before it steps aside.
TEST_P(LottoEditor, NothingToExportWarnsWithTheEditorInView)
{
    open();
    w->show();
    struct HideCounter : QObject {
        int hides = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            hides += e->type() == QEvent::Hide;
            return false;
        }
    } counter;
    w->installEventFilter(&counter);
    w->Button9Click();
    EXPECT_EQ(Prompts().texts(), QStringList { EmptySystemsText });
    EXPECT_EQ(Prompts().beeps(), 1);
    EXPECT_EQ(counter.hides, 0);
    EXPECT_TRUE(w->isVisible());
    w->removeEventFilter(&counter);
}

// An export whose file cannot be written ends with its one error box, and the editor's modal run
// goes on with the editor in view and working until it is left.
TEST_P(LottoEditor, AFailedExportWriteLeavesTheEditorUsable)
{
    store("První", system(3, positions() + 2, 0));
    open();
    const QString gone = QDir(TestHome()).filePath(QStringLiteral("smazana"));
    ASSERT_TRUE(QDir().mkpath(gone));
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* e = static_cast<Texproz*>(d);
        e->CheckBox1->setChecked(true);
        e->CheckBox1Click();
        Prompts().files = { QDir(gone).filePath(QStringLiteral("moje") + ExchangeExtension(game())) };
        EXPECT_TRUE(QDir(gone).removeRecursively()); // the folder goes while the dialog is up
        e->Button2Click();
        return int(mrCancel);
    });
    bool checked = false;
    QTimer::singleShot(0, w, [&] {
        w->Button9Click();
        QTimer::singleShot(0, w, [&] {
            checked = true;
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->isEnabled());
            EXPECT_EQ(QApplication::activeModalWidget(), w);
            for (QPushButton* b : { w->Button2, w->Button4, w->Button9, w->Button10, w->Button3, w->Button1 })
                EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
            EXPECT_TRUE(w->ComboBox1->isEnabled());
            w->Button1Click();
        });
    });
    QTimer::singleShot(10000, w, [&] { w->done(QDialog::Rejected); }); // a run that never ends
    w->exec();
    EXPECT_TRUE(checked);
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_EQ(Prompts().messages.back().type, MsgType::Error);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_P(LottoEditor, ImportRefusesACodePastTheNumbers)
{
    store("Dobrý", system(3, positions() + 1, 0));
    ASSERT_TRUE(GotoStoredSystem(table(), FindStoredSystem(table(), "Dobrý")));
    ExchangeSystem bad = SystemFromRecord(table());
    for (auto& [field, value] : bad.fields) {
        if (field == "Nazev")
            value = QStringLiteral("Zlý");
        if (field == "PoleA1") // column 1 takes the code Pc + 1
            value = QString::number(positions() + 2) + value.toString().mid(2);
    }
    const QString file = QDir(TestHome()).filePath(QStringLiteral("zly") + ExchangeExtension(game()));
    WriteExchangeFile(file, game(), { bad });

    open();
    Prompts().modalScripts.push_back([&](QWidget* d) {
        auto* i = static_cast<TImpRoz*>(d);
        i->DirectoryListBox1->SetDirectory(TestHome());
        i->FileListBox1->setCurrentRow(0);
        EXPECT_EQ(i->RxCheckListBox1->count(), 1);
        i->CheckBox1->setChecked(true);
        i->CheckBox1Click();
        EXPECT_EQ(i->ImportTicked(), 0);
        EXPECT_TRUE(Prompts().texts().last().startsWith("Chyba souboru"));
        return int(mrCancel);
    });
    w->Button10Click();
    EXPECT_EQ(table().RecordCount(), 1);
    ASSERT_EQ(w->ComboBox1->count(), 1);
    EXPECT_EQ(w->ComboBox1->itemText(0), "Dobrý");
}

TEST_P(LottoEditor, AFailedSaveKeepsTheEntryAndWritesNothing)
{
    open();
    const int n = positions() + 3;
    header(4, n, 0);
    fillAll(n, 0);
    table().Close(); // the table cannot take the record
    Prompts().inputs.push_back(QStringLiteral("Nový"));
    w->Button2Click();
    EXPECT_TRUE(Prompts().texts().last().startsWith(" Chyba při pokusu uložit rozpis Nový do databáze !!!\r"));
    EXPECT_TRUE(w->Entering());
    EXPECT_EQ(w->CellEdit(4, positions())->text(), QString::number(code(4, positions(), n, 0)));
    table().Open();
    EXPECT_EQ(table().RecordCount(), 0);
    // Once the table is back the same entry is saved.
    Prompts().inputs.push_back(QStringLiteral("Nový"));
    w->Button2Click();
    EXPECT_FALSE(w->Entering());
    EXPECT_EQ(table().RecordCount(), 1);
}
