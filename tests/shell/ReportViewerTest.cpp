/*
 * Tests the text report viewer TChyba, the hint formatting of THHint with SetHint, and the about
 * box TInfo. Reports are written under TestHome by writeText and shown through ShowTextReport. The
 * viewer's modal run is driven by Prompts().modalScripts: each script gets the dialog and returns
 * its result. Prompts().answers and files feed the prompts the viewer raises, and texts() records
 * what it said.
 */
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/dialogs/F_Chyba.h"
#include "shell/start/Inforamce.h"
#include "shell/start/MbHint.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>

#include <gtest/gtest.h>

namespace
{
// Writes the bytes exactly as given, with no encoding or line-end conversion, so each test
// controls CRLF and code page content.
QString writeText(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(TestHome()).filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
} // namespace

TEST(ReportViewer, LinesSkipBlanksAndIndentation)
{
    // Leading whitespace is stripped but trailing whitespace kept. Lines that are empty or only
    // whitespace are dropped, and both CRLF and LF end a line.
    EXPECT_EQ(ViewerLines("  first line  \r\n\r\n\t\tsecond\n\n   \nthird\r\n   \r\n"),
        QStringList({ "first line  ", "second", "third" }));
    // Nothing from the \x1a character on is shown, not even the b that follows on the same line.
    EXPECT_EQ(ViewerLines("a\r\n \x1a"
                          "b\r\n"),
        QStringList({ "a" }));
    // Empty input gives an empty list.
    EXPECT_EQ(ViewerLines(""), QStringList());
}

TEST(ReportViewer, LoadAppendsAndRemembersTheFile)
{
    FakeGame game(GameId::St10);
    TChyba v;
    const QString path = writeText("Kontrola.dat", "Oprava dat-součet 01.02.2000\r\n\r\n  Chyba\r\n");
    LoadTextFileIntoViewer(&v, path);
    // Loading twice appends rather than replaces. The file has two non-blank lines, so two loads
    // leave four items, and item 1 is the indented line without its indentation.
    LoadTextFileIntoViewer(&v, path);
    EXPECT_EQ(v.Memo->count(), 4);
    EXPECT_EQ(v.Memo->item(1)->text(), "Chyba");
    EXPECT_EQ(v.FileName, path);
    // Code page 1250 text is read as well.
    const QString old = writeText("Stary.txt",
        QByteArray("\x8a\x9d"
                   "astn\xfd"
                   "ch 10\r\n"));
    // The third load appends at index 4, right after the four items already there.
    LoadTextFileIntoViewer(&v, old);
    EXPECT_EQ(v.Memo->item(4)->text(), "Šťastných 10");
    // A missing file throws InOutError.
    EXPECT_THROW(LoadTextFileIntoViewer(&v, TestHome() + "/none.txt"), InOutError);
}

TEST(ReportViewer, CheckLogOffersDeleting)
{
    FakeGame game(GameId::Ze40);
    const QString log = writeText("KontrolaZ.dat", "Oprava\r\n");
    // The script runs while the viewer is modal. A check log shows only the delete button. The
    // answer No keeps the log; the answer Ok deletes it; returning mrCancel ends the dialog.
    Prompts().modalScripts.push_back([](QWidget* w) {
        auto* v = static_cast<TChyba*>(w);
        EXPECT_EQ(v->MSOfficeCaption1->caption(), "Prohlížení protokolu oprav pro 5 ze 40");
        EXPECT_EQ(v->MSOfficeCaption1->colour(), clNavy);
        EXPECT_FALSE(v->Button2->isHidden());
        EXPECT_TRUE(v->Button3->isHidden());
        Prompts().answers = { mrNo };
        v->Button2Click();
        EXPECT_TRUE(QFile::exists(ProgramFile("KontrolaZ.dat")));
        Prompts().answers = { mrOk };
        v->Button2Click();
        return int(mrCancel);
    });
    ShowTextReport(log);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(Prompts().texts().front(), "Opravdu odstranit tento záznam o provedených kontrolách ?");
    // After the modal run the global Chyba pointer is back to null.
    EXPECT_EQ(Chyba, nullptr);
}

TEST(ReportViewer, WinOverviewSavesACopyWithItsOwnExtension)
{
    FakeGame game(GameId::Sportka);
    const QString report = writeText("SchrvyhraS.txt", "01.01.2000   poř:    1-0\r\n");
    const QString target = QDir(TestHome()).filePath("kopie.txt");
    // Three saves in one run: a copy to kopie.txt, a refused save onto the report itself, and a
    // save into a folder that does not exist.
    Prompts().modalScripts.push_back([&](QWidget* w) {
        auto* v = static_cast<TChyba*>(w);
        EXPECT_TRUE(v->Button2->isHidden());
        EXPECT_FALSE(v->Button3->isHidden());
        Prompts().files = { target };
        v->Button3Click();
        // Saving onto the report itself is refused and leaves it whole.
        Prompts().files = { TestHome() + "/./SchrvyhraS.txt" };
        v->Button3Click();
        // A target in a folder that does not exist: the save dialog says so, and no file is written.
        Prompts().files = { TestHome() + "/none/x.txt" };
        v->Button3Click();
        return int(mrCancel);
    });
    // With ClipboardWinsTitle the save button is shown and the delete button hidden, as the
    // script's first two checks expect.
    ShowTextReport(report, ClipboardWinsTitle);
    EXPECT_EQ(ReadWholeFile(target), ReadWholeFile(report));
    EXPECT_EQ(Prompts().texts(),
        QStringList({ "Přehled nelze uložit do souboru, ze kterého se zobrazuje !!!",
            FolderMissingText.arg(TestHome() + "/none") }));
    EXPECT_FALSE(QFile::exists(TestHome() + "/none/x.txt"));
}

TEST(Hints, SeparatorBecomesLineBreak)
{
    THHint h;
    // Each separator, '@' by default, becomes a line break. With Active false the text is returned
    // untouched, and a changed Separator turns only that character into a break.
    EXPECT_EQ(h.ShowHint("Dvojitý klik myší@zvýšení vkladu"), "Dvojitý klik myší\nzvýšení vkladu");
    EXPECT_EQ(h.ShowHint("a@b@c").split('\n').size(), 3);
    h.Active = false;
    EXPECT_EQ(h.ShowHint("Dvojitý klik myší@zvýšení vkladu"), "Dvojitý klik myší@zvýšení vkladu");
    h.Active = true;
    h.Separator = QLatin1Char('#');
    EXPECT_EQ(h.ShowHint("a#b@c"), "a\nb@c");
}

TEST(Hints, WidgetKeepsTheHintAndTheComponentShowsIt)
{
    QWidget w;
    SetHint(&w, QStringLiteral("Dvojitý klik myší@zvýšení vkladu"));
    EXPECT_EQ(w.toolTip(), "Dvojitý klik myší@zvýšení vkladu");
    auto tipShown = [&w] {
        QToolTip::hideText();
        QHelpEvent e(QEvent::ToolTip, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(&w, &e);
        return QToolTip::text();
    };
    EXPECT_EQ(tipShown(), "Dvojitý klik myší@zvýšení vkladu"); // no hint component: as written
    {
        THHint h;
        // While a THHint exists, tooltips shown for any widget go through it. Setting Active false
        // makes them show as written again.
        EXPECT_EQ(tipShown(), "Dvojitý klik myší\nzvýšení vkladu");
        h.Active = false;
        EXPECT_EQ(tipShown(), "Dvojitý klik myší@zvýšení vkladu");
    }
    QToolTip::hideText();
}

TEST(AboutBox, TransitionsStartAfter100msThenEvery5s)
{
    // LauncherCaptionColour is a global read by TInfo when it is built. It is set to navy here and
    // put back to maroon at the end.
    LauncherCaptionColour = clNavy;
    TInfo info;
    EXPECT_EQ(info.MSOfficeCaption1->colour(), clNavy);
    EXPECT_EQ(info.Timer1->interval(), 100);
    // The first tick, after 100 ms, runs one transition and stretches the timer to 5000 ms for the
    // later ones. The image transform starts that transition at step 0.
    info.Timer1Timer();
    EXPECT_EQ(info.Timer1->interval(), 5000);
    EXPECT_EQ(info.TransitionsRun, 1);
    EXPECT_EQ(info.ImageTransform->step(), 0);
    LauncherCaptionColour = clMaroon;
}
