/*
 * Tests the file manager: parsing the fixed-column list of program files, the selection and report
 * texts, block copying with progress, and the TSpravce dialog's listing, ticking, deleting,
 * copying and folder creation. Helpers write the list file into TestHome() and program files of
 * chosen sizes. Rows are found by name through EntryOfItem. The FileManager fixture writes a
 * seven-entry list with six of its files present before each test builds TSpravce, which reads the
 * list when it is constructed. Copy tests replace the disk space lookups through
 * ActiveDiskSpaceLookups and answer every prompt through Prompts().
 */
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/SysInfo.h"
#include "shell/start/F_Spravce.h"
#include "shell/start/FileCopy.h"
#include "shell/start/ProgramFileList.h"
#include "support/DiskSpaceLookups.h"
#include "support/FakeGame.h"
#include "support/FullDisk.h"
#include "support/LayoutChecks.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Builds one list line in the fixed columns the parser reads: the name padded to 15, the
// description padded to 101, then a space, the game character at index 117, a space and the
// deletable character at index 119. leftJustified does not cut, so a longer name or description
// would shift both flags.
QString line(const QString& name, const QString& description, QChar game, QChar deletable)
{
    return name.leftJustified(15, QLatin1Char(' ')) + description.leftJustified(101, QLatin1Char(' '))
        + QLatin1Char(' ') + game + QLatin1Char(' ') + deletable;
}

// Fills path with size bytes of 'x'. The sizes are what the dialog's size and sum texts are
// checked against.
void writeFile(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(size, 'x'));
}

void writeList(const QStringList& lines)
{
    QFile f(QDir(TestHome()).filePath(ProgramFileListName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Every line, the last one included, ends in CR LF. The text is stored as UTF-8 so the
    // accented descriptions survive.
    f.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

// Returns the row whose entry has this name, or -1 when no row does.
int rowOf(TSpravce& s, const QString& name)
{
    for (int i = 0; i < s.RxCheckListBox1->count(); ++i)
        if (s.EntryOfItem(i)->name == name)
            return i;
    return -1;
}

// Names of the ticked rows in list order, so the group tests check order too.
QStringList ticked(TSpravce& s)
{
    QStringList out;
    for (int i = 0; i < s.RxCheckListBox1->count(); ++i)
        if (s.RxCheckListBox1->item(i)->checkState() == Qt::Checked)
            out << s.EntryOfItem(i)->name;
    return out;
}
} // namespace

TEST(ProgramFileList, ParsesFixedColumns)
{
    // Only two lines may survive. The blank line is skipped and "  Hraci.db " is trimmed. The game
    // x, names that leave the folder (.., a leading /, a backslash) and a line too short for the
    // columns are all dropped. Line ends mix CR LF and LF.
    const QString text = line("Data.db", "Tabulka tažených čísel", '1', '1') + "\r\n\r\n"
        + line("  Hraci.db ", "Hráči", '2', '0') + "\n" + line("Bez.db", "bez hry", 'x', '1') + "\n"
        + line("../etc.db", "mimo složku", '4', '1') + "\n" + line("/etc/passwd", "mimo", '4', '1') + "\n"
        + line("a\\b.db", "mimo", '4', '1') + "\n" + QStringLiteral("Kratky radek");
    const auto entries = ParseProgramFileList(text);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Data.db");
    EXPECT_EQ(entries[0].description, "Tabulka tažených čísel");
    EXPECT_EQ(entries[0].game, 1);
    EXPECT_TRUE(entries[0].deletable);
    EXPECT_EQ(entries[1].name, "Hraci.db");
    EXPECT_EQ(entries[1].game, 2);
    EXPECT_FALSE(entries[1].deletable);
}

TEST(ProgramFileList, AtMostHundredEntries)
{
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << line(QStringLiteral("f%1.dat").arg(i), "x", '4', '1');
    // 120 lines give 100 entries: the rest are dropped without an error.
    EXPECT_EQ(ParseProgramFileList(lines.join("\n")).size(), 100u);
}

TEST(ProgramFileList, BackupSetAndTexts)
{
    // Data.dat and Rozpis.db are in the fixture's list but outside the backup set.
    for (const char* n : { "Hraci.db", "Sazka.db", "Roz.db", "Tabulka.db", "Data.db", "DataS.db", "Data40.db",
             "SHraci.db", "ZSazka.db", "SRoz.db" })
        EXPECT_TRUE(InBackupSet(QString::fromUtf8(n))) << n;
    for (const char* n : { "Data.dat", "Rozpis.db", "TiskRoz.db", "Tisk.db", "1cn.dat" })
        EXPECT_FALSE(InBackupSet(QString::fromUtf8(n))) << n;
    // Czech number forms are used: 1 soubor, 2 to 4 soubory, 5 and more souborů. Totals of 10000
    // and 11000 bytes show in Kb, while 9000 shows in bytes.
    EXPECT_EQ(SelectionSummaryText(0, 0), "Není vybrán ani jeden soubor.");
    EXPECT_EQ(SelectionSummaryText(3, 11000), "Vybrány 3 soubory o cel. velikosti 11 Kb.");
    EXPECT_EQ(SelectionSummaryText(2, 9000), "Vybrány 2 soubory o cel. velikosti 9000 b.");
    EXPECT_EQ(SelectionSummaryText(1, 10), "Vybrán 1 soubor o velikosti 10 b.");
    EXPECT_EQ(SelectionSummaryText(5, 10000), "Vybráno 5 souborů o cel. velikosti 10 Kb.");
    EXPECT_EQ(DeleteReportText(2, 3), "Byly smazány 2 soubory z 3.");
    EXPECT_EQ(DeleteReportText(0, 1), "Nebyl smazán žádný soubor z 1.");
    EXPECT_EQ(DeleteReportText(5, 7), "Bylo smazáno 5 souborů z 7.");
    EXPECT_EQ(CopyConfirmationText(1, "/x/"), "Opravdu zkopírovat 1 soubor do ardesáře /x/ ?");
    EXPECT_EQ(DeleteConfirmationText(6), "Opravdu smazat 6 souborů z disku ?");
}

TEST(ProgramFileList, ShippedListParses)
{
    // Reads the list installed with the program, so the test fails if that file stops parsing.
    // Each entry's game must be 1 to 4.
    const auto entries = ParseProgramFileList(QString::fromUtf8(ReadWholeFile(InstalledDataFolder() + "/Spravce.txt")));
    EXPECT_GT(entries.size(), 20u);
    for (const auto& e : entries)
        EXPECT_TRUE(e.game >= 1 && e.game <= 4) << e.name.toStdString();
}

TEST(FileCopy, CopiesAndRefusesItsOwnSource)
{
    const QString a = QDir(TestHome()).filePath("a.txt");
    writeFile(a, 1234);
    const QString b = QDir(TestHome()).filePath("b.txt");
    qint64 last = 0;
    // The callback gets the bytes done and the total. Its last call must report all 1234 bytes.
    CopyFileBlocks(a, b, [&last](qint64 done, qint64 total) {
        EXPECT_EQ(total, 1234);
        last = done;
    });
    EXPECT_EQ(last, 1234);
    EXPECT_EQ(ReadWholeFile(b), ReadWholeFile(a));
    // The same file through another spelling is refused and left whole.
    EXPECT_THROW(CopyFileBlocks(a, TestHome() + "/./sub/../A.TXT"), InOutError);
    EXPECT_THROW(CopyFileBlocks(a, TestHome() + "/./a.txt"), InOutError);
    // The refused copies must not have truncated the source.
    EXPECT_EQ(QFileInfo(a).size(), 1234);
    // A target that cannot be written leaves nothing behind.
    EXPECT_THROW(CopyFileBlocks(a, TestHome() + "/missing/dir/c.txt"), InOutError);
    EXPECT_FALSE(QFile::exists(TestHome() + "/missing/dir/c.txt"));
    // A missing source throws before the target is touched, so b keeps its 1234 bytes.
    EXPECT_THROW(CopyFileBlocks(TestHome() + "/none.txt", b), InOutError);
    EXPECT_EQ(QFileInfo(b).size(), 1234);
}

class FileManager : public ::testing::Test
{
protected:
    // Chybi.db is listed but never written, so it is a name the list has and the disk lacks.
    // Hraci.db is the only entry marked not deletable. The first four entries are game 1, then
    // come games 2, 4 and 3.
    void SetUp() override
    {
        writeList({ line("Data.db", "Tabulka tažených čísel", '1', '1'), line("Hraci.db", "Tabulka hráčů", '1', '0'),
            line("Sazka.db", "Sázky", '1', '1'), line("Data.dat", "Pracovní soubor", '1', '1'),
            line("DataS.db", "Tabulka tažených čísel", '2', '1'), line("Rozpis.db", "Sady", '4', '1'),
            line("Chybi.db", "Neexistuje", '3', '1') });
        writeFile(ProgramFile("Data.db"), 4000);
        writeFile(ProgramFile("Hraci.db"), 5000);
        writeFile(ProgramFile("Sazka.db"), 2000);
        writeFile(ProgramFile("Data.dat"), 100);
        writeFile(ProgramFile("DataS.db"), 300);
        writeFile(ProgramFile("Rozpis.db"), 50);
    }
};

TEST_F(FileManager, ListsDescribesAndSums)
{
    TSpravce s;
    ASSERT_EQ(s.RxCheckListBox1->count(), 7);
    EXPECT_EQ(s.Label5->text(), "Vybráno: 0.");
    EXPECT_FALSE(s.Button3->isEnabled());
    s.RxCheckListBox1->setCurrentRow(rowOf(s, "Data.db"));
    EXPECT_EQ(s.RxCheckListBox1->currentItem()->text(), "Data.db") << "the list shows names only";
    // The description is followed by the name of game 1.
    EXPECT_EQ(s.Edit1->text(), "Tabulka tažených čísel hra Šťastných 10.");
    // Label4 stays hidden for a deletable file and shows for Hraci.db.
    EXPECT_TRUE(s.Label4->isHidden());
    EXPECT_EQ(s.Label3->text(), "Velikost: 4000 b.");
    s.RxCheckListBox1->setCurrentRow(rowOf(s, "Hraci.db"));
    EXPECT_FALSE(s.Label4->isHidden());
    s.RxCheckListBox1->setCurrentRow(rowOf(s, "Chybi.db"));
    // A listed file that is missing shows size 0.
    EXPECT_EQ(s.Label3->text(), "Velikost: 0 b.");

    for (const char* n : { "Data.db", "Hraci.db", "Sazka.db" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);
    // 4000 + 5000 + 2000 = 11000 bytes, shown as 11 Kb. Without Sazka.db the 9000 bytes stay in
    // bytes.
    EXPECT_EQ(s.Label5->text(), "Vybrány 3 soubory o cel. velikosti 11 Kb.");
    EXPECT_TRUE(s.Button2->isEnabled());
    s.RxCheckListBox1->item(rowOf(s, "Sazka.db"))->setCheckState(Qt::Unchecked);
    EXPECT_EQ(s.Label5->text(), "Vybrány 2 soubory o cel. velikosti 9000 b.");
}

TEST_F(FileManager, GroupsAndBackupSet)
{
    TSpravce s;
    // Group 5 ticks the listed entries that are in the backup set. Groups 1 to 4 tick or untick by
    // game number: unticking group 1 leaves only DataS.db (game 2), and ticking group 4 adds
    // Rozpis.db.
    s.SelectFilesByGroup(5, true);
    EXPECT_EQ(ticked(s), QStringList({ "Data.db", "Hraci.db", "Sazka.db", "DataS.db" }));
    s.SelectFilesByGroup(1, false);
    EXPECT_EQ(ticked(s), QStringList({ "DataS.db" }));
    s.SelectFilesByGroup(4, true);
    EXPECT_EQ(ticked(s), QStringList({ "DataS.db", "Rozpis.db" }));
}

TEST_F(FileManager, DeletesOnlyDeletableFiles)
{
    TSpravce s;
    for (const char* n : { "Data.db", "Hraci.db", "Data.dat" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);
    // mrNo at the confirmation leaves every file in place.
    Prompts().answers = { mrNo };
    s.DeleteSelectedFiles();
    EXPECT_TRUE(QFile::exists(ProgramFile("Data.db")));
    Prompts().answers = { mrOk };
    // Hraci.db is ticked but not deletable, so 2 of the 3 ticked files go and the report says so.
    // All ticks are cleared afterwards.
    s.DeleteSelectedFiles();
    EXPECT_FALSE(QFile::exists(ProgramFile("Data.db")));
    EXPECT_FALSE(QFile::exists(ProgramFile("Data.dat")));
    EXPECT_TRUE(QFile::exists(ProgramFile("Hraci.db")));
    EXPECT_EQ(Prompts().texts().back(), "Byly smazány 2 soubory z 3.");
    EXPECT_TRUE(ticked(s).isEmpty());
}

// What stands at a deletable name but is no file of the program's own (a folder, a link, whatever
// it names) stays, and the report names each with its cause.
TEST_F(FileManager, NamesEveryFileItKeptWithItsCause)
{
    // Every entry is deletable, yet only Data.db is a plain file. Slozka.db is a folder with a
    // file inside, Odkaz.db links to a file, OdkazS.db links to a folder and Zlomeny.db links to
    // nothing.
    writeList({ line("Data.db", "Tabulka tažených čísel", '1', '1'), line("Slozka.db", "Složka", '1', '1'),
        line("Odkaz.db", "Odkaz na soubor", '1', '1'), line("OdkazS.db", "Odkaz na složku", '1', '1'),
        line("Zlomeny.db", "Odkaz na nic", '1', '1') });
    const QString home = TestHome();
    ASSERT_TRUE(QDir(home).mkpath("Slozka.db"));
    writeFile(home + "/Slozka.db/uvnitr.txt", 10);
    writeFile(home + "/jinde.txt", 20);
    ASSERT_TRUE(QDir(home).mkpath("jinde"));
    ASSERT_TRUE(QFile::link(home + "/jinde.txt", home + "/Odkaz.db"));
    ASSERT_TRUE(QFile::link(home + "/jinde", home + "/OdkazS.db"));
    ASSERT_TRUE(QFile::link(home + "/nikde.txt", home + "/Zlomeny.db"));
    const QStringList keptNames { "Slozka.db", "Odkaz.db", "OdkazS.db", "Zlomeny.db" };

    TSpravce s;
    for (int i = 0; i < s.RxCheckListBox1->count(); ++i)
        s.RxCheckListBox1->item(i)->setCheckState(Qt::Checked);
    Prompts().answers = { mrOk };
    s.DeleteSelectedFiles();

    EXPECT_FALSE(QFile::exists(ProgramFile("Data.db")));
    EXPECT_TRUE(QFile::exists(home + "/Slozka.db/uvnitr.txt"));
    EXPECT_EQ(QFileInfo(home + "/jinde.txt").size(), 20);
    // Slozka.db is skipped here because it is a folder, not a link. The three links must still be
    // links, and the target file must keep its 20 bytes.
    for (const QString& name : keptNames.mid(1))
        EXPECT_TRUE(QFileInfo(home + "/" + name).isSymLink()) << name.toStdString();
    QStringList expected { "Byl smazán 1 soubor z 5." };
    // The expected causes come from calling RemoveOwnFile again on each kept name, which relies on
    // it refusing each one the same way a second time. The cause lines follow the "1 of 5" line,
    // joined by newlines.
    for (const QString& name : keptNames)
        expected << FileNotRemovedText.arg(name, RemoveOwnFile(ProgramFile(name)));
    EXPECT_EQ(Prompts().texts().back(), expected.join('\n'));
}

TEST_F(FileManager, CopiesIntoAnotherFolderOnly)
{
    TSpravce s;
    for (const char* n : { "Data.db", "Sazka.db", "Chybi.db" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);

    // The program folder in another spelling is still the program folder.
    QDir(TestHome()).mkdir("sub");
    // TestHome()/sub/.. names the program folder, so the copy is refused.
    s.DirectoryListBox1->SetDirectory(TestHome() + "/sub/..");
    s.CopySelectedFiles();
    EXPECT_EQ(Prompts().texts().back(), "Nelze kopírovat do adresáře programu !!! ");

    QTemporaryDir target;
    s.DirectoryListBox1->SetDirectory(target.path());
    Prompts().answers = { mrOk };
    // All three ticked files are counted in the confirmation, which adds a slash after the folder.
    // Chybi.db does not exist, so it is not created in the target.
    s.CopySelectedFiles();
    EXPECT_EQ(Prompts().texts().back(), "Opravdu zkopírovat 3 soubory do ardesáře " + target.path() + "/ ?");
    EXPECT_EQ(QFileInfo(target.path() + "/Data.db").size(), 4000);
    EXPECT_EQ(QFileInfo(target.path() + "/Sazka.db").size(), 2000);
    EXPECT_FALSE(QFile::exists(target.path() + "/Chybi.db"));

    // A file that cannot be copied is reported, not passed over.
    QFile::remove(target.path() + "/Sazka.db");
    QDir(target.path()).mkdir("Sazka.db"); // a folder where the copy should go
    Prompts().answers = { mrOk };
    s.CopySelectedFiles();
    EXPECT_TRUE(Prompts().texts().back().startsWith("Některé soubory se nepodařilo zkopírovat:"));
}

// Opened over the launcher it stands centred with nothing chosen, and a copy into a folder of a
// long name neither grows nor moves it.
TEST_F(FileManager, KeepsItsPlaceAndSizeThroughACopy)
{
    QWidget launcher;
    launcher.setGeometry(100, 80, 700, 560);
    // Built with the launcher as its parent, it is centred on it: x = 100 + 350 − width/2 and y =
    // 80 + 280 − height/2.
    TSpravce s(&launcher);
    LayOut(&s);
    EXPECT_EQ(s.Label3->text(), "Velikost: 0 b.");
    EXPECT_EQ(s.x(), 100 + 700 / 2 - s.width() / 2);
    EXPECT_EQ(s.y(), 80 + 560 / 2 - s.height() / 2);
    const QRect before = s.geometry();
    for (const char* n : { "Data.db", "Sazka.db" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);
    QTemporaryDir target;
    // A folder name of 120 letters must not grow or move the dialog once it is chosen and copied
    // into.
    const QString deep = target.path() + "/" + QString(120, QLatin1Char('z'));
    QDir().mkpath(deep);
    s.DirectoryListBox1->SetDirectory(deep);
    Prompts().answers = { mrOk };
    s.CopySelectedFiles();
    // Pending layout and resize events run before the geometry is compared.
    QApplication::processEvents();
    EXPECT_EQ(QFileInfo(deep + "/Sazka.db").size(), 2000);
    EXPECT_EQ(s.geometry(), before);
}

// A description longer than its edit is shown from its start.
TEST_F(FileManager, ALongDescriptionShowsItsStart)
{
    // 8 + 90 = 98 characters fit the 101-character column, so the line still parses, yet the text
    // is wider than Edit1 after LayOut.
    const QString description = "Začátek " + QString(90, QLatin1Char('x'));
    writeList({ line("Data.db", description, '1', '1') });
    TSpravce s;
    LayOut(&s);
    s.RxCheckListBox1->setCurrentRow(0);
    ASSERT_GT(s.Edit1->fontMetrics().horizontalAdvance(s.Edit1->text()), s.Edit1->width());
    EXPECT_EQ(s.Edit1->cursorPosition(), 0);
}

// Answers DiskSpace { 1 << 20, 5000 } for any path. The two files ticked in the test total 4000 +
// 2000 = 6000 bytes, and the copy must be refused.
std::optional<DiskSpace> AlmostFull(const QString&)
{
    return DiskSpace { 1 << 20, 5000 };
}

TEST_F(FileManager, FreeSpaceFromTheFileSystemOrNotKnownAtAll)
{
    RestoreDiskSpaceLookups restore;
    TSpravce s;
    for (const char* n : { "Data.db", "Sazka.db" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);
    QTemporaryDir target;
    s.DirectoryListBox1->SetDirectory(target.path());

    // No mount listed for the folder: the file system's own figure still refuses 6000 bytes.
    ActiveDiskSpaceLookups().mountList = NoDiskSpaceAnswer;
    ActiveDiskSpaceLookups().fileSystem = AlmostFull;
    s.CopySelectedFiles();
    EXPECT_EQ(Prompts().texts().back(), "Málo místa na disku - nelze pokračovat v kopírování !!! ");
    // The refusal comes before any file is written.
    EXPECT_FALSE(QFile::exists(target.path() + "/Data.db"));

    // Free space that nobody can tell does not stop the copy.
    ActiveDiskSpaceLookups().fileSystem = NoDiskSpaceAnswer;
    Prompts().answers = { mrOk };
    s.CopySelectedFiles();
    EXPECT_EQ(Prompts().texts().back(), "Opravdu zkopírovat 2 soubory do ardesáře " + target.path() + "/ ?");
    EXPECT_EQ(QFileInfo(target.path() + "/Data.db").size(), 4000);
    EXPECT_EQ(QFileInfo(target.path() + "/Sazka.db").size(), 2000);
}

// A disk that fills up during the copy stops it. Needs a small file system of its own, which only
// a user allowed to mount gets; elsewhere the test is skipped.
TEST_F(FileManager, AFullDiskStopsTheCopy)
{
    RestoreDiskSpaceLookups restore;
    const SmallFileSystem disk;
    if (!disk.refused().isEmpty())
        GTEST_SKIP() << disk.refused().toStdString();
    // Data.db is enlarged to 100000 bytes so the copy runs into the full disk. Both lookups answer
    // nothing, so no check made beforehand stops it, and the write itself has to fail.
    writeFile(ProgramFile("Data.db"), 100000);
    TSpravce s;
    for (const char* n : { "Data.db", "Sazka.db" })
        s.RxCheckListBox1->item(rowOf(s, n))->setCheckState(Qt::Checked);
    s.DirectoryListBox1->SetDirectory(disk.folder());
    ActiveDiskSpaceLookups().mountList = NoDiskSpaceAnswer;
    ActiveDiskSpaceLookups().fileSystem = NoDiskSpaceAnswer;
    Prompts().answers = { mrOk };
    s.CopySelectedFiles();
    EXPECT_EQ(Prompts().texts().back(), "Málo místa na disku - nelze pokračovat v kopírování !!! ");
    // Nothing half-written is left, and the copy did not go on to the next file.
    EXPECT_TRUE(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FileManager, NewFolderFromTheFolderList)
{
    TSpravce s;
    QTemporaryDir target;
    s.DirectoryListBox1->SetDirectory(target.path());
    // The answer holds a slash, so both levels, zaloha and the 2024 folder under it, must be
    // created.
    Prompts().inputs.push_back(QStringLiteral("zaloha/2024"));
    s.NewFolder();
    EXPECT_TRUE(QFileInfo(target.path() + "/zaloha/2024").isDir());
}

TEST(FileManagerOpen, MissingListFails)
{
    // Outside the fixture no list file is written, so construction throws and the global Spravce
    // stays null.
    EXPECT_THROW(TSpravce s, InOutError);
    EXPECT_EQ(Spravce, nullptr);
}
