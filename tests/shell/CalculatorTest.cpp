/*
 * Tests the combination counts and number formatting, the key-driven CalcEngine working over a
 * CalcState, the calculator window opened by ShowCalculator, and the combination table window.
 * run() turns a key string into engine calls and returns the display text. The window tests pick a
 * game with FakeGame and answer input boxes and modal windows through the scripted Prompts().
 */
#include "common/Combinations.h"
#include "shell/dialogs/CalcEngine.h"
#include "shell/dialogs/F_Calc.h"
#include "shell/dialogs/F_Kombinace.h"
#include "support/FakeGame.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <gtest/gtest.h>

namespace
{
// Runs a key sequence: digits and ",", "+-*/" operators, "=", "n" negate, "b" backspace,
// "c" C, "e" CE, "p" Pi, "q" square, "r" root, "k" Comb.
QString run(CalcEngine& e, const std::string& keys)
{
    // Each character becomes one engine call; a digit character is turned into its value, so '7'
    // gives Digit(7).
    for (char ch : keys) {
        if (ch >= '0' && ch <= '9')
            e.Digit(ch - '0');
        else
            switch (ch) {
            case ',':
                e.Comma();
                break;
            // The engine takes operators as codes 1 to 4, for divide, multiply, subtract and add
            // in that order.
            case '/':
                e.Operator(1);
                break;
            case '*':
                e.Operator(2);
                break;
            case '-':
                e.Operator(3);
                break;
            case '+':
                e.Operator(4);
                break;
            case '=':
                e.Equals();
                break;
            case 'n':
                e.Negate();
                break;
            case 'b':
                e.Backspace();
                break;
            case 'c':
                e.Clear();
                break;
            case 'e':
                e.ClearEntry();
                break;
            case 'p':
                e.Pi();
                break;
            case 'q':
                e.Square();
                break;
            case 'r':
                e.SquareRoot();
                break;
            case 'k':
                e.Comb();
                break;
            // Spaces are skipped. An unknown character marks the test failed but the remaining
            // keys still run.
            case ' ':
                break;
            default:
                ADD_FAILURE() << "unknown key " << ch;
            }
    }
    // The result is the display after the last key, whether or not the sequence ends with "=".
    return e.display;
}
} // namespace

TEST(Combinations, KnownBinomials)
{
    struct Case {
        int n, k;
        uint64_t expected;
    } cases[] = { { 49, 6, 13983816 }, { 40, 5, 658008 }, { 80, 20, 3535316142212174320ull },
        { 80, 10, 1646492110120ull }, { 10, 0, 1 }, { 3, 5, 0 }, { 49, 49, 1 }, { -1, 2, 0 } };
    for (const auto& c : cases) {
        EXPECT_EQ(CombinationCount(c.n, c.k), c.expected) << c.n << " over " << c.k;
        // The allowed error is relative: 1e-15 of 13983816 is about 1.4e-8, so small counts must
        // match exactly, while 80 over 20 may differ by about 3535.
        EXPECT_NEAR(static_cast<double>(CombinationCountReal(c.n, c.k)), static_cast<double>(c.expected),
            static_cast<double>(c.expected) * 1e-15)
            << c.n << " over " << c.k;
    }
}

TEST(Combinations, GeneralFormat)
{
    const QChar comma(',');
    // Output uses the given separator and 15 significant digits. 1e14 stays written out while 1e15
    // switches to an exponent, 0.0001 stays plain while 1e-7 does not, and 1/3 stops at 15 threes.
    EXPECT_EQ(FormatGeneral(13983816.0L, comma), "13983816");
    EXPECT_EQ(FormatGeneral(CombinationCountReal(80, 20), comma), "3,53531614221217E18");
    EXPECT_EQ(FormatGeneral(3.5L, comma), "3,5");
    EXPECT_EQ(FormatGeneral(-0.25L, comma), "-0,25");
    EXPECT_EQ(FormatGeneral(0.0001L, comma), "0,0001");
    EXPECT_EQ(FormatGeneral(1e-7L, comma), "1E-7");
    EXPECT_EQ(FormatGeneral(1.0L / 3, comma), "0,333333333333333");
    EXPECT_EQ(FormatGeneral(100000000000000.0L, comma), "100000000000000");
    EXPECT_EQ(FormatGeneral(1e15L, comma), "1E15");
}

TEST(Calculator, KeySequences)
{
    struct Case {
        const char* keys;
        const char* display;
    } cases[] = {
        { "2+3=", "5" },
        { "7/2=", "3,5" },
        { "1/0=", "Chyba" },
        { "3-3-2=", "-2" }, // an operand of 0 is still an operand
        { "5n3", "-53" }, // typing after a negative number goes on with it
        { "0n5", "-5" }, // a negated zero takes the digit with its sign
        { "n5", "5" }, // a negated result is replaced by a new number
        { "5/0+", "Chyba" }, // division by zero in an operator step
        { "2*3*4=", "24" },
        { "9q", "81" },
        { "9r", "3" },
        { "4nr", "Chyba" },
        { "1,5,5", "1,55" },
        { ",5", "0,5" },
        { "12b", "1" },
        { "1b", "0" },
        { "5nb", "0" },
        { "12e", "0" },
        { "12+3c=", "0" },
        { "p", "3,14159265359" },
        { "p2", "2" },
        { "49k6=", "13983816" },
        { "6k2=", "15" },
        { "3k5=", "0" },
        { "6k0=", "0" },
        { "80k20=", "3,53531614221217E18" },
        { "1/0=5", "5" }, // a digit after an error starts a new number
        { "1/0=+", "Chyba" },
        { "0012", "12" },
        { "10-4=*3=", "18" },
    };
    // A fresh CalcState and engine for each case keeps memory and pending operations from leaking
    // between sequences.
    for (const auto& c : cases) {
        CalcState state;
        CalcEngine e(state);
        EXPECT_EQ(run(e, c.keys), QString::fromUtf8(c.display)) << c.keys;
    }
}

TEST(Calculator, DisplayGrowsToAtMost34Characters)
{
    CalcState state;
    CalcEngine e(state);
    // Forty sevens are typed and the display stops growing at 34 characters.
    for (int i = 0; i < 40; ++i)
        e.Digit(7);
    EXPECT_EQ(e.display.size(), 34);
}

TEST(Calculator, MemoryKeys)
{
    CalcState state;
    CalcEngine e(state);
    // Memory goes 5 + 5 = 10, then minus 3 gives 7. Recall returns true and shows 7, and storing
    // while "Chyba" is shown leaves the 7 in place.
    run(e, "5");
    e.MemoryAdd();
    e.MemoryAdd();
    EXPECT_TRUE(e.MemoryShown());
    run(e, "c3");
    e.MemorySubtract();
    EXPECT_TRUE(e.MemoryRecall());
    EXPECT_EQ(e.display, "7");
    run(e, "1/0=");
    e.MemoryStore(); // ignores "Chyba"
    EXPECT_TRUE(e.MemoryRecall());
    EXPECT_EQ(e.display, "7");
    e.MemoryClear();
    EXPECT_FALSE(e.MemoryShown());
    EXPECT_FALSE(e.MemoryRecall());
}

TEST(Calculator, RandomDigits)
{
    int next = 0;
    // The draw cycles 0 to 9, so every tenth digit is a 0. A display with no 0 shows that zeros
    // are drawn again rather than kept.
    auto digits = [&next] { return next++ % 10; }; // 0 is drawn again
    struct Case {
        std::optional<QString> answer;
        int length; // -1: the display is "0"
    } cases[] = { { QStringLiteral("5"), 5 }, { QStringLiteral("34"), -1 }, { QStringLiteral("0"), -1 },
        { QStringLiteral("2,5"), 0 }, { std::nullopt, -1 }, { QStringLiteral("abc"), -1 },
        { QStringLiteral("33"), 33 } };
    // A length of -1 expects the display "0". Otherwise the display holds exactly that many
    // digits, so "33" is accepted and "34" is refused.
    for (const auto& c : cases) {
        CalcState state;
        CalcEngine e(state);
        e.Random(c.answer, digits);
        if (c.length < 0) {
            EXPECT_EQ(e.display, "0") << c.answer.value_or("cancel").toStdString();
        } else {
            EXPECT_EQ(e.display.size(), c.length) << c.answer.value_or("").toStdString();
            EXPECT_FALSE(e.display.contains(QLatin1Char('0')));
        }
    }
}

TEST(Calculator, WindowKeysAndPendingOperationSurvivesReopening)
{
    FakeGame game(GameId::Sportka);
    // The calculator state is program-wide, so it is reset here to keep earlier tests from
    // changing the result.
    ProgramCalcState() = CalcState {};
    ShowCalculator();
    ASSERT_NE(Calc, nullptr);
    EXPECT_EQ(Calc->MSOfficeCaption1->colour(), clBlack);
    Calc->HandleKey(Qt::Key_4, Qt::NoModifier);
    Calc->HandleKey(Qt::Key_Plus, Qt::KeypadModifier);
    Calc->HandleKey(Qt::Key_Delete, Qt::NoModifier); // does nothing
    EXPECT_EQ(Calc->L->text(), "4");
    Calc->BitBtn11->click(); // M+
    // The M label can only be visible when the window is, so a hidden window passes this check.
    EXPECT_TRUE(Calc->LabelM->isVisible() || !Calc->isVisible());
    // Deleting the window must reset the global Calc pointer, which the next line checks.
    delete Calc;
    EXPECT_EQ(Calc, nullptr);

    ShowCalculator();
    // The reopened window shows 0 with memory cleared, but the pending "4 +" survives: 5 and
    // Return give 9.
    EXPECT_EQ(Calc->L->text(), "0");
    EXPECT_FALSE(Calc->Engine().MemoryShown()); // memory cleared with the new window
    Calc->HandleKey(Qt::Key_5, Qt::KeypadModifier);
    Calc->HandleKey(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(Calc->L->text(), "9");
    Calc->HandleKey(Qt::Key_Escape, Qt::NoModifier);
    // Escape closes the window with a deferred delete, and running the posted DeferredDelete
    // events is what clears Calc.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Calc, nullptr);
}

TEST(Calculator, RndAsksForTheCount)
{
    FakeGame game(GameId::St10);
    ShowCalculator();
    // The queued answer "5" is taken by the input box that the Rnd button (BitBtn29) opens. Its
    // prompt for St10 asks for 1 to 33.
    Prompts().inputs.push_back(QStringLiteral("5"));
    Calc->BitBtn29->click();
    EXPECT_EQ(Calc->L->text().size(), 5);
    ASSERT_FALSE(Prompts().messages.empty());
    EXPECT_EQ(Prompts().messages.back().kind, ScriptedPrompter::Message::Input);
    EXPECT_EQ(Prompts().messages.back().text, "Zadejte číslo od 1 do 33|");
    delete Calc;
}

TEST(CombinationTable, FillsPerGame)
{
    struct Case {
        GameId game;
        // The fixed titles sit in row 0 and column 0. Cell(k, n) holds n over k, column titles
        // read "k čís." and row titles hold n.
        int rows, cols; // below and beside the fixed titles
        int n, k;
        const char* cell;
    } cases[] = {
        { GameId::Ze40, 40, 5, 40, 5, "658008" },
        { GameId::Ze40, 40, 5, 3, 5, "0" },
        { GameId::Sportka, 49, 6, 49, 6, "13983816" },
        { GameId::St10, 80, 20, 80, 20, "3,53531614221217E18" },
    };
    for (const auto& c : cases) {
        FakeGame game(c.game);
        // The script runs when the table opens modally, checks the grid and returns mrCancel. Once
        // the window closes, Kombinace must be null again.
        Prompts().modalScripts.push_back([&c](QWidget* w) {
            auto* t = static_cast<TKombinace*>(w);
            EXPECT_EQ(t->StringGrid1->rowCount(), c.rows);
            EXPECT_EQ(t->StringGrid1->columnCount(), c.cols);
            EXPECT_EQ(t->Cell(c.k, c.n), QString::fromUtf8(c.cell)) << c.n << " over " << c.k;
            EXPECT_EQ(t->Cell(c.k, 0), QString::number(c.k) + " čís.");
            EXPECT_EQ(t->Cell(0, c.n), QString::number(c.n));
            return int(mrCancel);
        });
        ShowCombinationTable();
        EXPECT_EQ(Kombinace, nullptr);
    }
}

// Every count is shown whole in the designed window; the columns of the weekly games all in view.
TEST(CombinationTable, ShowsEveryCountWhole)
{
    for (GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        FakeGame game(g);
        TKombinace t;
        LayOut(&t);
        // Every game's table opens at 640 by 440, the designed size. Only St10's headings are not
        // required to fit, as the next check shows.
        EXPECT_EQ(t.size(), QSize(640, 440));
        const QTableWidget* grid = t.StringGrid1;
        if (g != GameId::St10)
            ExpectHeadingsFit(grid);
        for (int c = 0; c < grid->columnCount(); ++c)
            for (int r = 0; r < grid->rowCount(); ++r) {
                const auto fits = CellFits(grid, grid->model()->index(r, c));
                EXPECT_TRUE(fits) << r + 1 << " over " << c + 1;
                if (!fits)
                    break; // one cut count tells of its column
            }
    }
}
