/*
 * Tests the game dialogs: calendar steps, the period dialog, draw search, the new player dialog,
 * settings, draw import, the ListPozice list, and the painting of captions and bet titles.
 * Ze40Game opens a 5 ze 40 game with a draw table registered in GameDrawTables and a period stored
 * in Settings, and it clears the registration when destroyed. UseImportSource points the import
 * dialog at a folder holding one CSV file. PipeWithAWriter makes a FIFO that a reader can open
 * without waiting for ever, so the import test can put special files at the names it reads.
 * Dialogs are answered through Prompts() queues, and their messages and beeps are read back from
 * it.
 */
#include "GameTablesFixture.h"
#include "common/DrawImport.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "platform/Report.h"
#include "shell/bets/BetDialogParts.h"
#include "shell/bets/F_Hrac.h"
#include "shell/dialogs/F_Hledani.h"
#include "shell/dialogs/F_Nastav.h"
#include "shell/dialogs/F_Pocdni.h"
#include "shell/dialogs/F_Rucne.h"
#include "shell/dialogs/F_zaloha.h"
#include "shell/dialogs/ListPozice.h"
#include "shell/game/PeriodFilter.h"
#include "support/FakeGame.h"
#include "support/KeyChecks.h"
#include "support/LayoutChecks.h"
#include "support/Pixels.h"
#include "support/TestSupport.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
void addDraw(TTable& t, GameId g, const QDate& d, std::vector<int> numbers)
{
    // A row that MakeDrawRow refuses stops the helper with a failure before anything is appended.
    const auto row = MakeDrawRow(g, d, numbers, 0, nullptr);
    ASSERT_TRUE(row);
    t.Append();
    t.FieldByName("Datum").SetAsDate(d);
    for (const auto& [n, v] : row->fields)
        t.FieldByName(n).SetValue(v);
    t.Post();
}

// A 5 ze 40 game with draws on the given days.
struct Ze40Game {
    FakeGame game { GameId::Ze40 };
    std::unique_ptr<TTable> draws = MakeDrawTable(GameId::Ze40);
    // The k-th draw holds k % 35 + 1 to k % 35 + 5, which stays within 1 to 39; the first draw is
    // 2 3 4 5 6. The period is then stored as 02.01.1999 to 26.12.1999.
    explicit Ze40Game(std::initializer_list<QDate> days)
    {
        int k = 0;
        for (const QDate& d : days) {
            ++k;
            addDraw(*draws, GameId::Ze40, d, { k % 35 + 1, k % 35 + 2, k % 35 + 3, k % 35 + 4, k % 35 + 5 });
        }
        GameDrawTables[int(GameId::Ze40)] = draws.get();
        Settings->D1Z = "02.01.1999";
        Settings->D2Z = "26.12.1999";
    }
    // The body runs before the draws member is destroyed, so the global pointer is cleared while
    // the table still exists.
    ~Ze40Game() { GameDrawTables[int(GameId::Ze40)] = nullptr; }
};

// A named pipe that cannot hold a reader up: a writer waits at its other end and hangs up at once,
// so a program that opens it reads an empty file instead of waiting for ever.
class PipeWithAWriter
{
public:
    explicit PipeWithAWriter(const QString& path)
        : path_(QFile::encodeName(path))
    {
        // mkfifo fails if anything already stands at path. Then no thread is started and made()
        // reports false.
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] {
                while (!done_) {
                    const int fd = ::open(path_.constData(), O_WRONLY); // returns once a reader opens
                    if (fd >= 0)
                        ::close(fd);
                }
            });
    }
    ~PipeWithAWriter()
    {
        // Without a FIFO there is no thread to join.
        if (!made_)
            return;
        // done_ is set before the extra read open, so the writer leaves its loop once that open
        // wakes it. O_NONBLOCK lets the read open return without waiting for a writer. The read
        // end stays open until join() so the writer's last open finds a reader.
        done_ = true;
        // A reader of our own lets the writer's last open return.
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
        writer_.join();
        if (fd >= 0)
            ::close(fd);
    }
    bool made() const { return made_; }

private:
    // Encoded once for the system calls that both threads make.
    QByteArray path_;
    bool made_ = false;
    // Atomic because the writer thread reads it while the destructor sets it.
    std::atomic<bool> done_ { false };
    std::thread writer_;
};

/// A folder chosen as the import source holding one file of the operator's layout.
QString UseImportSource(const char* csv)
{
    // Vyber 3 chooses a folder as the source, which the import dialog shows as RadioButton3, and
    // Adresar names that folder, zdroj under TestHome().
    Settings->Vyber = 3;
    const QString dir = TestHome() + "/zdroj";
    QDir().mkpath(dir);
    Settings->Adresar = dir;
    QFile f(dir + "/tahy.csv");
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(csv);
    return dir;
}
} // namespace

TEST(CalendarSteps, MonthAndYearClamping)
{
    // Each step moves a date by one month or one year and lands on a valid date. A day past the
    // end of the target month becomes that month's last day: 31 May 2000 back one month gives 30
    // April. 15 January back one month gives 15 December of the year before.
    struct Case {
        QDate from;
        QDate (*step)(const QDate&);
        QDate to;
    } cases[] = {
        { QDate(2000, 5, 31), PreviousMonthClamped, QDate(2000, 4, 30) },
        { QDate(2000, 3, 30), PreviousMonthClamped, QDate(2000, 2, 28) },
        { QDate(2000, 1, 15), PreviousMonthClamped, QDate(1999, 12, 15) },
        { QDate(1999, 12, 31), PreviousMonthClamped, QDate(1999, 11, 30) },
        { QDate(2000, 3, 31), PreviousMonthClamped, QDate(2000, 2, 28) },
        { QDate(2000, 3, 29), PreviousMonthClamped, QDate(2000, 2, 28) },
        { QDate(2000, 12, 31), PreviousMonthClamped, QDate(2000, 11, 30) },
        { QDate(2000, 7, 31), PreviousMonthClamped, QDate(2000, 6, 30) },
        { QDate(2000, 1, 30), NextMonthClamped, QDate(2000, 2, 28) },
        { QDate(1999, 12, 31), NextMonthClamped, QDate(2000, 1, 31) },
        { QDate(2000, 8, 31), NextMonthClamped, QDate(2000, 9, 30) },
        { QDate(1996, 2, 29), NextYearClamped, QDate(1997, 2, 28) },
        { QDate(1996, 2, 29), PreviousYearClamped, QDate(1995, 2, 28) },
        { QDate(1996, 7, 4), NextYearClamped, QDate(1997, 7, 4) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.step(c.from), c.to) << c.from.toString().toStdString();
}

TEST(PeriodDialog, LimitsAndChangeFlag)
{
    // Draws on 3 January, 6 June and 26 December 1999 set the bounds the dialog allows. Each case
    // opens a new dialog, so every result starts clear.
    Ze40Game z({ QDate(1999, 1, 3), QDate(1999, 6, 6), QDate(1999, 12, 26) });
    Settings->D1Z = "03.01.1999";
    Settings->D2Z = "26.12.1999";
    Settings->ZmenaZ = 0;
    // A start before the first draw, an end after the last, or an end before the start is refused
    // with one message. A one-day period is allowed.
    struct Case {
        QDate from, to;
        bool accepted;
    } cases[] = {
        { QDate(1999, 1, 3), QDate(1999, 12, 26), true },
        { QDate(1999, 1, 2), QDate(1999, 12, 26), false },
        { QDate(1999, 1, 3), QDate(1999, 12, 27), false },
        { QDate(1999, 6, 6), QDate(1999, 6, 5), false },
        { QDate(1999, 6, 6), QDate(1999, 6, 6), true },
    };
    for (const auto& c : cases) {
        Prompts().messages.clear();
        TPocdni d;
        EXPECT_EQ(d.Label7->text(), "Data od 03.01.1999 do 26.12.1999");
        d.Calendar->setSelectedDate(c.from);
        d.Calendar1->setSelectedDate(c.to);
        d.Button1Click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted) << c.from.toString().toStdString();
        EXPECT_EQ(Prompts().texts().isEmpty(), c.accepted);
        if (!c.accepted) {
            EXPECT_EQ(Prompts().texts().front(), "Datumy musí být v uvedeném rozmezí");
        }
    }
    // The last accepted case, 6 June to 6 June, is what the settings keep, and that change sets
    // ZmenaZ.
    EXPECT_EQ(Settings->D1Z, "06.06.1999");
    EXPECT_EQ(Settings->D2Z, "06.06.1999");
    EXPECT_EQ(Settings->ZmenaZ, 1);
    // The unchanged period leaves the flag as it was, and the draws are filtered to it on close.
    Settings->ZmenaZ = 0;
    {
        TPocdni d;
        // Edit1 shows the day and month without leading zeros, unlike the stored 06.06.1999.
        EXPECT_EQ(d.Edit1->text(), "6.6.1999");
        d.Button1Click();
    }
    EXPECT_EQ(Settings->ZmenaZ, 0);
    // Only the 6 June draw lies in the period, so one record is left.
    EXPECT_EQ(z.draws->RecordCount(), 1);
}

TEST(PeriodDialog, EmptyPeriodOpensOnTheWholeHistory)
{
    Ze40Game z({ QDate(1998, 3, 1), QDate(1999, 1, 3) });
    // With no stored start, the dialog opens from the first draw to the last. Label4 names the
    // start month in Czech, and SpinButton3's down step moves the start back a year.
    Settings->D1Z.clear();
    TPocdni d;
    EXPECT_EQ(d.FromDate, QDate(1998, 3, 1));
    EXPECT_EQ(d.ToDate, QDate(1999, 1, 3));
    EXPECT_EQ(d.Label4->text(), "Březen");
    d.SpinButton3->DownClick();
    EXPECT_EQ(d.FromDate, QDate(1997, 3, 1));
}

TEST(PeriodDialog, NoDrawsNoDialog)
{
    Ze40Game empty({});
    ShowPeriodDialog();
    EXPECT_TRUE(Prompts().modalRuns.empty());
    EXPECT_EQ(Prompts().texts(), QStringList({ NoDrawsForPeriodText }));
}

TEST(DrawSearch, FindsADrawOrBeeps)
{
    Ze40Game z({ QDate(1999, 11, 30), QDate(1999, 12, 26), QDate(1999, 12, 19) });
    // Filtering is turned off so every draw can be found. Choosing a day with a draw moves the
    // table to it. A day without one beeps once and leaves the record where it was, though Edit1
    // shows the chosen day. SpinButton1 then steps a month back, clamping 31.12 to 30.11, where a
    // draw exists.
    z.draws->SetFiltered(false);
    THledani h;
    EXPECT_EQ(h.MSOfficeCaption1->caption(), "Hledaní v datech 5 ze 40");
    h.Calendar->setSelectedDate(QDate(1999, 12, 19));
    EXPECT_EQ(z.draws->FieldByName("Datum").AsDate(), QDate(1999, 12, 19));
    const int beeps = Prompts().beeps();
    h.Calendar->setSelectedDate(QDate(1999, 12, 31));
    EXPECT_EQ(Prompts().beeps(), beeps + 1);
    EXPECT_EQ(z.draws->FieldByName("Datum").AsDate(), QDate(1999, 12, 19));
    EXPECT_EQ(h.Edit1->text(), "31.12.1999");
    h.SpinButton1->DownClick();
    EXPECT_EQ(h.Edit1->text(), "30.11.1999");
    EXPECT_EQ(h.Label4->text(), "Listopad");
    EXPECT_EQ(z.draws->FieldByName("Datum").AsDate(), QDate(1999, 11, 30));
}

TEST(NewPlayer, StoresRefusesAndSaysWhatFailed)
{
    FakeGame game(GameId::Sportka);
    auto players = MakePlayerTable("SHraci.db");
    RegisteredDataSets[int(GameId::Sportka)].Hraci = players.get();
    {
        TFHrac d;
        d.Edit1->setText("Novák");
        d.Edit2->setText("1000");
        QTest::keyClick(d.Edit2, Qt::Key_Return);
        // After Return leaves Edit2 holding 1000, Edit3 holds 5000. The store below puts 1000 in
        // FondP and Stav and 5000 in FondF and StavF.
        EXPECT_EQ(d.Edit3->text(), "5000");
        for (QLineEdit* e : { d.Edit2, d.Edit3 })
            EXPECT_EQ(NumberEditKeyFaults(e, RefusedLetter::Silently), QStringList())
                << (e == d.Edit2 ? "Edit2" : "Edit3");
        // Enter in the last field moves to "Potvrdit", which stores.
        QTest::keyClick(d.Edit3, Qt::Key_Return);
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.focusWidget(), d.Button1);
        d.Button1->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    ASSERT_TRUE(players->Locate("Jmeno", QVariantList { "Novák" }));
    EXPECT_EQ(players->FieldByName("FondP").AsInteger(), 1000);
    EXPECT_EQ(players->FieldByName("Stav").AsInteger(), 1000);
    EXPECT_EQ(players->FieldByName("FondF").AsInteger(), 5000);
    EXPECT_EQ(players->FieldByName("StavF").AsInteger(), 5000);
    EXPECT_EQ(players->FieldByName("PocetFV").AsInteger(), 0);
    EXPECT_EQ(game.CurrentPlayer, "Novák");

    struct Case {
        const char* name;
        const char* message;
    } cases[] = {
        { "   ", "Není zadáno jméno hráče. Nelze uložit !!!" },
        { "Novák", "Hráč Novák je již v evidenci. Nelze uložit !!!" },
    };
    // A blank name and the name already stored are each refused with their own message, so only
    // Novák is in the table.
    for (const auto& c : cases) {
        TFHrac d;
        d.Edit1->setText(QString::fromUtf8(c.name));
        d.Button1Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Prompts().texts().back(), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(players->RecordCount(), 1);
    {
        TFHrac d;
        d.Edit1->setText("Dvořák ");
        d.Edit3->setFocus();
        // Key_Enter is the keypad key. In an empty last field it is ignored, so focus stays and
        // nothing is stored until Button1Click. The stored name keeps Dvořák's trailing space.
        QTest::keyClick(d.Edit3, Qt::Key_Enter);
        EXPECT_EQ(d.focusWidget(), d.Edit3) << "Enter in an empty last field is dropped";
        EXPECT_EQ(players->RecordCount(), 1);
        d.Button1Click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(players->Locate("Jmeno", QVariantList { "Dvořák " }));
    EXPECT_EQ(players->FieldByName("FondF").AsInteger(), 0);

    // Pasted amounts: only whole numbers go in, by the keys or by the context menu.
    struct Paste {
        const char* clip;
        const char* kept;
    };
    // Ctrl+V fills Edit2 and paste() fills Edit3. A clip with a space or a letter is refused in
    // both, giving two beeps, while 500 goes into both and is then stored as FondP and FondF.
    for (const Paste& p : { Paste { "1 000", "" }, Paste { "12a", "" }, Paste { "500", "500" } }) {
        TFHrac d;
        QGuiApplication::clipboard()->setText(p.clip);
        const int beeps = Prompts().beeps();
        QTest::keyClick(d.Edit2, Qt::Key_V, Qt::ControlModifier);
        d.Edit3->paste();
        EXPECT_EQ(d.Edit2->text(), p.kept) << p.clip;
        EXPECT_EQ(d.Edit3->text(), p.kept) << p.clip;
        EXPECT_EQ(Prompts().beeps() - beeps, *p.kept ? 0 : 2) << p.clip;
        if (*p.kept) {
            d.Edit1->setText("Černý");
            d.Button1Click();
            EXPECT_EQ(d.result(), QDialog::Accepted);
        }
    }
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(players->Locate("Jmeno", QVariantList { "Černý" }));
    EXPECT_EQ(players->FieldByName("FondP").AsInteger(), 500);
    EXPECT_EQ(players->FieldByName("FondF").AsInteger(), 500);
    // A text that is no whole amount, however it got there, is refused with a word.
    {
        TFHrac d;
        d.Edit1->setText("Malý");
        // setText goes round the key filter, so Button1Click itself must reject the text.
        d.Edit2->setText("1 000");
        d.Button1Click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(Prompts().texts().back(), NotAWholeAmountText.arg("1 000"));
        EXPECT_FALSE(players->Locate("Jmeno", QVariantList { "Malý" }));
    }

    // A failure other than a duplicate name says what failed.
    players->Close();
    {
        TFHrac d;
        d.Edit1->setText("Svoboda");
        d.Button1Click();
        // The message must start with this text and may go on to name the failure.
        EXPECT_TRUE(Prompts().texts().back().startsWith("Hráče Svoboda nelze uložit !!!"));
    }
    RegisteredDataSets[int(GameId::Sportka)] = {};
}

TEST(SettingsDialog, StoresTheOpenGamesFieldsOnly)
{
    FakeGame game(GameId::Sportka);
    TSInit& s = *Settings;
    // Values are also set for fields outside this dialog's game, so the test can see the dialog
    // leave them alone.
    s.Graf1 = 7, s.Graf1S = 8, s.CastkaS = 20, s.CastkaZ = 30, s.SanceS = 10, s.Top1S = 30, s.Kurzor = 0;
    TNastav d;
    EXPECT_EQ(d.MSOfficeCaption1->caption(), "Nastavení hry Sportka");
    EXPECT_EQ(d.Label2->text(), "Cena z sloupec");
    EXPECT_TRUE(d.Button5->isHidden());
    EXPECT_EQ(d.Edit2->text(), "20");
    EXPECT_EQ(d.ComboBox1->currentText(), "0");
    // Button6Click sets the three chart colours to blue, red and white. Graf1S gets blue on
    // confirm.
    d.Button6Click();
    EXPECT_EQ(d.ChartColours, (std::array<TColor, 3> { clBlue, clRed, clWhite }));
    d.Edit1->setText("15");
    d.Edit2->setText("300"); // does not fit the byte
    d.Button2Click();
    // The price is refused before anything is stored, so CastkaS and SanceS keep 20 and 10.
    EXPECT_EQ(Prompts().texts().back(), "Cena za sloupec musí být v rozmezí 0 až 255 Kč !!!");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.CastkaS, 20);
    EXPECT_EQ(s.SanceS, 10);
    d.Edit2->setText("25");
    // Emptied edits come back as the maker's web folder, its three pages and the maker's e-mail.
    for (QLineEdit* e : { d.Edit3, d.Edit4, d.Edit5, d.Edit6, d.Edit7 })
        e->clear();
    // Index 35 stores Top1S 35, because the combo's items start at 0.
    d.ComboBox1->setCurrentIndex(35);
    d.Button2Click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(s.CastkaS, 25);
    EXPECT_EQ(s.SanceS, 15);
    EXPECT_EQ(s.Top1S, 35);
    EXPECT_EQ(s.Graf1S, clBlue);
    EXPECT_EQ(s.Graf1, 7u);
    // Graf1 and CastkaZ are not Sportka's fields, so they keep 7 and 30.
    EXPECT_EQ(s.CastkaZ, 30);
    EXPECT_EQ(s.StrD, MakerWebFolder);
    EXPECT_EQ(s.StrN, MakerWebFolder + "nove.htm");
    EXPECT_EQ(s.StrC, MakerWebFolder + "cisla.htm");
    EXPECT_EQ(s.StrR, MakerWebFolder + "rozpisy.htm");
    EXPECT_EQ(s.StrE, MakerEmail);
    EXPECT_EQ(game.markColoursApplied, 1);
}

TEST(SettingsDialog, MarksDefaultsStayAfterLeaving)
{
    FakeGame game(GameId::St10);
    TSInit& s = *Settings;
    // St10 shows Button5 and the mark colour combos. After ColorComboP changes for mark 1,
    // RadioButton2 shows mark 2's stored B1 and B2, and MarkBack[0] keeps navy.
    s.A1 = clBlack, s.B1 = clBlack, s.B2 = clGreen, s.Graf1 = clGreen, s.Vyhra = 5;
    {
        TNastav d;
        EXPECT_FALSE(d.Button5->isHidden());
        // Mark 1 changed in the combos; clicking mark 2 shows mark 2's stored colours.
        d.ColorComboP->SetColorValue(clNavy);
        d.ColorComboPChange();
        d.RadioButton2->setChecked(true);
        d.RadioButtonClick(2);
        EXPECT_EQ(d.ColorComboP->ColorValue(), clBlack);
        EXPECT_EQ(d.ColorComboF->ColorValue(), clGreen);
        EXPECT_EQ(d.MarkBack[0], clNavy);
        d.Button6Click();
        d.Edit2->setText("");
        d.Button2Click(); // an empty price leaves Vyhra
    }
    EXPECT_EQ(s.A1, clNavy);
    EXPECT_EQ(s.Vyhra, 5);
    {
        TNastav d;
        // The defaults set by Button9Click and Button6Click are stored even though the dialog is
        // rejected: A1 yellow, A2 red, V2 yellow.
        d.Button9Click();
        d.Button6Click();
        d.reject();
    }
    EXPECT_EQ(s.A1, clYellow);
    EXPECT_EQ(s.A2, clRed);
    EXPECT_EQ(s.V2, clYellow);
    EXPECT_EQ(s.Graf1, clBlue); // from the first dialog's confirm
    TNastav d;
    for (QLineEdit* e : { d.Edit1, d.Edit2 })
        EXPECT_EQ(NumberEditKeyFaults(e), QStringList()) << (e == d.Edit1 ? "Edit1" : "Edit2");
    d.Edit2->setText("12");
    d.show();
    QTest::keyClick(d.Edit2, Qt::Key_Return);
    // Return in Edit2 moves focus to Button5. Where the dialog cannot become the active window,
    // the focus check is waived.
    EXPECT_TRUE(d.Button5->hasFocus() || !d.isActiveWindow());
}

TEST(SettingsDialog, PrinterSetupIsKeptAfterLeaving)
{
    FakeGame game(GameId::Ze40);
    // Resets the report printer when the test ends, whether it passes or fails.
    const auto reset = qScopeGuard([] { SetReportPrinter(std::nullopt); });
    const PrinterSetup chosen { QStringLiteral("Kancelář"), QPageSize(QPageSize::Letter), false };
    {
        TNastav d;
        // The queued setup answers the printer dialog that Button8Click opens.
        Prompts().printerSetups = { chosen };
        d.Button8Click();
        d.Button1->click(); // "&Opustit" does not undo the printer
    }
    EXPECT_EQ(ReportPrinter(), chosen);
}

TEST(ImportDialog, SourceChoiceAndImport)
{
    Ze40Game z({ QDate(1999, 1, 3) });
    // The first row matches the stored draw, 2 3 4 5 6. 10 January is new. 17 January holds 50,
    // outside 5 ze 40. The last row repeats 3 January with other numbers. So 1 draw is added and 1
    // is already stored.
    const QString dir = UseImportSource(
        "datum;rok;tyden;den;1;2;3;4;5;\r\n3. 1. 1999;1999;1;7;2;3;4;5;6;\r\n10. 1. 1999;1999;2;7;9;8;7;6;5;\r\n"
        "17. 1. 1999;1999;3;7;9;8;7;6;50;\r\n3. 1. 1999;1999;1;7;1;2;3;4;5;\r\n");
    TImport d;
    EXPECT_EQ(d.MSOfficeCaption1->caption(), "Import dat do programu hra 5 ze 40");
    EXPECT_TRUE(d.RadioButton3->isChecked());
    EXPECT_TRUE(d.RadioButton3->font().bold());
    EXPECT_EQ(d.DirectoryEdit1->text(), dir);
    EXPECT_TRUE(d.DirectoryEdit1->isEnabled());
    Settings->ZmenaZ = 0;
    const auto report = d.Button2Click();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->added, 1);
    EXPECT_EQ(report->alreadyStored, 1);
    // The stored draw of 3.1.1999 stays; the file's other numbers for that day are listed.
    EXPECT_EQ(d.Label2->text(), "Přidáno tahů: 1, již uloženo: 1, nesouhlasí s uloženými: 1");
    // Two list lines, with the mismatch first.
    ASSERT_EQ(d.ListBox1->count(), 2);
    EXPECT_EQ(d.ListBox1->item(0)->text(),
        "Nesouhlasí s uloženými: 3.1.1999 (tahy.csv): uloženo 2 3 4 5 6, v souboru 1 2 3 4 5");
    EXPECT_TRUE(Prompts().texts().back().contains("Nesouhlasí s uloženými: 1 (ponechány uložené tahy)\n3.1.1999 "
                                                  "(tahy.csv): uloženo 2 3 4 5 6, v souboru 1 2 3 4 5"));
    // Adding a draw sets ZmenaZ, and the source choice stays 3.
    EXPECT_EQ(Settings->ZmenaZ, 1);
    EXPECT_EQ(Settings->Vyber, 3);
    // Choosing source 1 asks for a drive and disables the folder edit.
    d.RadioButtonClick(1);
    EXPECT_EQ(d.Label1->text(), "Vyberte označení mechaniky a stiskněte tlačítko");
    EXPECT_FALSE(d.DirectoryEdit1->isEnabled());
}

// The summary names the files that gave no draws; the dialog's list says once why each did not,
// naming each file once.
TEST(ImportDialog, FilesThatGaveNoDrawsAreNamedInTheSummaryWithEachCauseOnceInTheList)
{
    Ze40Game z({ QDate(1999, 1, 3) });
    // tahy.csv gives the one new draw. Every other file placed in the folder must give none and be
    // listed with its cause.
    const QString dir = UseImportSource("datum;rok;tyden;den;1;2;3;4;5;\r\n10. 1. 1999;1999;2;7;9;8;7;6;5;\r\n");
    // A dBase file whose header claims more records than it holds.
    DbfData d;
    d.fields = { { "Datum", 'D', 8, 0 } };
    d.rows = { { QDate(1999, 1, 17) } };
    WriteDbf(dir + "/hlavicka.dbf", d);
    QByteArray claimsMore = ReadWholeFile(dir + "/hlavicka.dbf");
    // Bytes 4 to 7 of a dBase header hold the record count. Setting byte 4 to 0x7f makes the
    // header claim 127 records against the 1 written.
    claimsMore[4] = '\x7f';
    QByteArray random(300, '\0');
    // Seeded with 7, so every run writes the same 300 bytes.
    QRandomGenerator bytes(7);
    for (char& b : random)
        b = char(bytes.bounded(256));
    // What stands at a name instead of a file: nothing of it is opened, and it is named in the
    // words of every other reader.
    std::vector<std::unique_ptr<PipeWithAWriter>> pipes;
    const auto pipe = [&pipes](const QString& path) {
        pipes.push_back(std::make_unique<PipeWithAWriter>(path));
        return pipes.back()->made();
    };
    // A link pointing at itself, so following it loops.
    const auto loop = [](const QString& path) { return QFile::link(path, path); };
    const auto dangling = [&dir](const QString& path) { return QFile::link(dir + "/nic", path); };
    // Past the text reader's bound without a byte on the disk.
    const auto tooLarge = [](const QString& path) {
        QFile f(path);
        // WholeFileMaxBytes + 1 is the smallest size over the bound.
        return f.open(QIODevice::WriteOnly) && f.resize(WholeFileMaxBytes + 1);
    };
    // Sizes in the expected text use Czech digit grouping.
    const QLocale czech(QLocale::Czech);
    const QString notOpened = "soubor nelze otevřít: na místě souboru je ";
    struct Case {
        const char* file;
        QByteArray bytes;
        QString line;
        std::function<bool(const QString&)> make; // instead of the bytes
    };
    // Pipes, loops and dangling links each get both a dBase and a text extension, so each reader
    // is checked to describe them in the same words.
    const Case cases[] = {
        { "poznamky.txt", "koupit los\n", "poznamky.txt: soubor neobsahuje tažená čísla této hry", {} },
        { "hlavicka.dbf", claimsMore,
            "hlavicka.dbf: soubor je poškozen: hlavička udává 127 záznamů, soubor jich obsahuje nejvýše 1", {} },
        { "rnd.dbf", random, "rnd.dbf: soubor není tabulka dBase nebo je poškozen", {} },
        { "roura.dbf", {}, "roura.dbf: " + notOpened + "zvláštní soubor", pipe },
        { "roura.csv", {}, "roura.csv: " + notOpened + "zvláštní soubor", pipe },
        { "smycka.dbf", {}, "smycka.dbf: " + notOpened + "odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku",
            loop },
        { "smycka.txt", {}, "smycka.txt: " + notOpened + "odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku",
            loop },
        { "nikam.dbf", {}, "nikam.dbf: " + notOpened + "odkaz na soubor, který neexistuje", dangling },
        { "nikam.csv", {}, "nikam.csv: " + notOpened + "odkaz na soubor, který neexistuje", dangling },
        { "velky.txt", {},
            "velky.txt: soubor nelze otevřít: soubor je příliš velký (" + czech.toString(WholeFileMaxBytes + 1)
                + " bajtů, přečte se nejvýš " + czech.toString(WholeFileMaxBytes) + ")",
            tooLarge },
    };
    for (const Case& c : cases) {
        if (c.make)
            ASSERT_TRUE(c.make(dir + "/" + c.file)) << c.file;
        else
            WriteFileAtomically(dir + "/" + c.file, c.bytes);
    }
    TImport dialog;
    const auto report = dialog.Button2Click();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->added, 1);

    const QStringList summary = Prompts().texts().back().split('\n');
    // The summary names the ten files in alphabetical order on one line.
    EXPECT_EQ(summary.filter("Nerozpoznané soubory"),
        QStringList { "Nerozpoznané soubory: hlavicka.dbf, nikam.csv, nikam.dbf, poznamky.txt, rnd.dbf, roura.csv, "
                      "roura.dbf, smycka.dbf, smycka.txt, velky.txt" });
    QStringList listed;
    for (int i = 0; i < dialog.ListBox1->count(); ++i)
        listed << dialog.ListBox1->item(i)->text();
    for (const Case& c : cases)
        EXPECT_EQ(listed.filter(QString(c.file) + ":"), QStringList { c.line }) << c.file;
    // One list line per case and no more, so tahy.csv, which gave a draw, is not listed.
    EXPECT_EQ(listed.size(), qsizetype(std::size(cases)));
}

// The summary box of an import, centred over the dialog as message boxes are, leaves the
// instruction in sight.
TEST(ImportDialogLayout, SummaryBoxLeavesTheInstructionAndSummaryLineInSight)
{
    Ze40Game z({ QDate(1999, 1, 3) });
    UseImportSource("datum;rok;tyden;den;1;2;3;4;5;\r\n10. 1. 1999;1999;2;7;9;8;7;6;5;\r\n"
                    "17. 1. 1999;1999;3;7;9;8;7;6;50;\r\n");
    TImport d;
    // LayOut gives the dialog its real sizes, so TextFits and the label positions below are
    // measured on the laid-out dialog.
    LayOut(&d);
    const auto report = d.Button2Click();
    ASSERT_TRUE(report);
    QApplication::processEvents();
    EXPECT_TRUE(TextFits(d.Label1));

    // Shown as the prompter shows it, over the dialog: Qt places it there.
    QMessageBox summary(QMessageBox::Information, QString(), DrawImportSummary(*report), QMessageBox::Ok, &d);
    summary.show();
    QApplication::processEvents();
    // Without window frames to measure Qt guesses a 40-pixel title and sets the box that much
    // higher: the label stays clear of both places.
    const QRect box = summary.frameGeometry().united(summary.frameGeometry().translated(0, -40));
    for (const QLabel* l : { d.Label1, d.Label2 }) {
        const QRect label(l->mapToGlobal(QPoint(0, 0)), l->size());
        EXPECT_FALSE(box.intersects(label)) << l->text().toStdString() << " at y " << label.top() << ".."
                                            << label.bottom() << ", box at y " << box.top() << ".." << box.bottom();
    }
}

TEST(ListPozice, ReportsThePreviousSelection)
{
    TListPozice l;
    l.addItems({ "a", "b", "c" });
    std::vector<int> seen;
    // OnChange gets the index that was current before the change: -1 for the first selection, then
    // 1, then 2 again when SetItemIndex(2) is called at the same row.
    l.OnChange = [&seen](TListPozice*, int prev) { seen.push_back(prev); };
    l.setCurrentRow(1); // as the user does
    l.setCurrentRow(2);
    l.SetItemIndex(2); // from code: reported even without a change
    EXPECT_EQ(seen, (std::vector<int> { -1, 1, 2 }));
    // PrevItemIndex keeps the last index reported.
    EXPECT_EQ(l.PrevItemIndex, 2);
}

// The manual entry's caption text is yellow on the game's colour, and the bet dialogs' mode title
// is painted with its 3-D shadow.
TEST(DialogFurniture, ManualEntryCaptionAndBetModeTitle)
{
    for (GameId game : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        FakeGame open { game };
        // A TRucne is built for each game, and its caption, resized to 320 pixels wide, must paint
        // no white.
        TRucne r(0);
        TMSOfficeCaption& caption = *r.MSOfficeCaption1;
        caption.resize(320, caption.sizeHint().height());
        EXPECT_TRUE(PaintsColour(caption, ToQColor(clYellow))) << int(game);
        EXPECT_FALSE(PaintsColour(caption, Qt::white)) << int(game);
    }

    QWidget body;
    QObject filter;
    // The bet controls are built into a plain widget and their four layouts stacked, so Label6 can
    // be sized and painted without a dialog.
    const BetDialogControls c
        = BuildBetDialogControls(&body, &filter, { 2, 3 }, 5, QStringLiteral("Sázka z rozpisu Vyberte hráče"));
    auto* v = new QVBoxLayout(&body);
    for (QLayout* l : { c.datePanel, c.playerRow, c.numbersHead, c.numbersGrid })
        v->addLayout(l);
    c.Label6->resize(c.Label6->sizeHint());
    EXPECT_TRUE(PaintsColour(*c.Label6, Qt::gray)) << "the shadow";
    // Besides the gray shadow, Label6's own text colour must also be painted.
    EXPECT_TRUE(PaintsColour(*c.Label6, c.Label6->palette().color(c.Label6->foregroundRole())));
}
