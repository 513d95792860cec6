/*
 * Checks the Data tab's text export. Each test stores draws, feeds the output path through the
 * scripted prompter and runs the export, then reads the file back. The first test compares the
 * text exactly and imports it again. The second exports an empty view, and the third puts a folder
 * at the target path.
 */
#include "Ze40Fixture.h"

#include "common/DrawImport.h"
#include "shell/game/DrawDataTab.h"
#include "shell/start/SInit.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace
{
using Ze40Export = Ze40Test;

QString readText(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty string, so the comparison that follows fails
    // instead of the helper.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST_F(Ze40Export, TheTextExportWritesTheViewAndImportsBack)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(1998, 12, 20), { 1, 2, 3, 4, 5 }, std::nullopt, 51),
        Ze40DrawOf(QDate(1998, 12, 27), { 3, 11, 17, 29, 40 }, std::nullopt, 52) });
    Ze40->DataFilter();
    const QString path = TestHome() + "/SCHR/tahy.txt";
    Prompts().files = { path };
    Ze40->DataTab->ExportDrawData(1);
    const QString text = readText(path);
    // Rows come newest first and each line ends in CRLF; the sums are 3+11+17+29+40 = 100 and
    // 1+2+3+4+5 = 15.
    EXPECT_EQ(text,
        "Datum  Číslo 1..5  Suma  Tyden\r\n27.12.1998  3 11 17 29 40   100 52\r\n"
        "20.12.1998  1  2  3  4  5    15 51\r\n");
    // The file reads back as the same draws: nothing new to add.
    const DrawImportReport again = ImportDrawFiles(GameId::Ze40, DataZ->Data, { path });
    // Both exported draws must match stored ones: none added, both counted as already stored.
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyStored, 2);
    EXPECT_TRUE(again.refused.isEmpty()) << again.refused.join('|').toStdString();
}

TEST_F(Ze40Export, AnEmptyViewWritesTheHeaderAlone)
{
    ASSERT_TRUE(Start());
    const QString path = TestHome() + "/SCHR/prazdny.txt";
    Prompts().files = { path };
    Ze40->DataTab->ExportDrawData(1);
    EXPECT_EQ(readText(path), "Datum  Číslo 1..5  Suma  Tyden\r\n");
    EXPECT_EQ(Ze40->StatusBar->panelText(0), "5 ze 40");
}

TEST_F(Ze40Export, AFailedExportSaysSoAndLeavesNoFile)
{
    ASSERT_TRUE(Start());
    Store({ Ze40DrawOf(QDate(1998, 12, 27), { 3, 11, 17, 29, 40 }) });
    // A folder stands where the file would go.
    const QString path = TestHome() + "/SCHR/blocked.txt";
    ASSERT_TRUE(QDir().mkpath(path));
    Prompts().files = { path };
    Ze40->DataTab->ExportDrawData(1);
    // Exactly one prompt text reports the failed write.
    ASSERT_EQ(Prompts().texts().size(), 1);
    EXPECT_TRUE(QFileInfo(path).isDir());
    const QStringList left = QDir(TestHome() + "/SCHR").entryList(QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join('|').toStdString();
}
} // namespace
