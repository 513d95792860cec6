/*
 * Tests the DBF export of draws and of clipboard rows through this fixture's data module.
 * CreateDrawDbf or CreateClipboardDbf turns the scratch table Pom into a new DBF at the chosen
 * name, the rows are appended and posted, and RestoreScratchTable reopens "Pom.db". Other tests
 * call WriteDbfExport directly with a fill callback and two functions that turn a cause into the
 * shown message, one for creating and one for writing. The tests check what ReadDbf reads back,
 * the texts collected in Prompts(), and that any file already there is kept on failure. They also
 * check that links are followed, that non-regular files are refused, and that no name with a tilde
 * is left in the folder.
 */
#include "common/DbfExport.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "st10/F_DataM.h"
#include "support/FullDisk.h"
#include "support/Links.h"
#include "support/NotAFiles.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <iostream>
#include <optional>

#include <gtest/gtest.h>

namespace
{

// Each test gets a fresh TDataM whose scratch table is open; the global DataM points at it only
// while the test runs.
class DbfExportTest : public ::testing::Test
{
protected:
    // DataM is set before the scratch table is opened, so the module is reachable through the
    // global during the whole test.
    void SetUp() override
    {
        DataM = &dm;
        dm.OpenScratchTable();
    }
    void TearDown() override { DataM = nullptr; }
    // Row r is dated 28 Feb 2004 plus r days and has Ci = 4i − r, with Suma as their total. For
    // example, row 0 has C1..C20 = 4..80 and Suma 840, and row 1 has C1 = 3 and C20 = 79.
    // ASSERT_TRUE here ends only this helper, not the calling test.
    void exportDraws(const QString& file, int rows)
    {
        ASSERT_TRUE(CreateDrawDbf(file));
        for (int r = 0; r < rows; ++r) {
            dm.Pom.Append();
            dm.Pom.FieldByName("Datum").SetAsDate(QDate(2004, 2, 28).addDays(r));
            int sum = 0;
            for (int i = 1; i <= 20; ++i) {
                dm.Pom.FieldByName(QStringLiteral("C%1").arg(i)).SetAsInteger(i * 4 - r);
                sum += i * 4 - r;
            }
            dm.Pom.FieldByName("Suma").SetAsInteger(sum);
            dm.Pom.Post();
        }
        // Closes the export and brings back "Pom.db", which the first test checks afterwards.
        dm.RestoreScratchTable();
    }
    TDataM dm;
};

TEST_F(DbfExportTest, DrawExportReadsBackFieldByField)
{
    const QString file = UserFolder() + "/tahy.dbf";
    exportDraws(file, 2);
    const DbfData d = ReadDbf(file);
    // Datum, then C1 to C20, then Suma.
    ASSERT_EQ(d.fields.size(), 22u);
    EXPECT_EQ(d.fields[0].name, "Datum");
    EXPECT_EQ(d.fields[0].type, 'D');
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(d.fields[i].name, QStringLiteral("C%1").arg(i));
        EXPECT_EQ(d.fields[i].type, 'N');
        EXPECT_EQ(d.fields[i].decimals, 0);
    }
    EXPECT_EQ(d.fields[21].name, "Suma");
    EXPECT_EQ(d.fields[21].type, 'N');
    ASSERT_EQ(d.rows.size(), 2u);
    // 2004 is a leap year, so row 1 falls on 29 February.
    EXPECT_EQ(d.rows[1][0].toDate(), QDate(2004, 2, 29));
    EXPECT_EQ(d.rows[1][1].toInt(), 3);
    EXPECT_EQ(d.rows[1][20].toInt(), 79);
    EXPECT_EQ(d.rows[0][21].toInt(), 840);
    // The scratch table is "Pom.db" again.
    EXPECT_TRUE(dm.Pom.Active());
    EXPECT_EQ(QFileInfo(dm.Pom.TableName()).fileName(), "Pom.db");
}

TEST_F(DbfExportTest, ExportingAgainReplacesTheFile)
{
    const QString file = UserFolder() + "/tahy.dbf";
    exportDraws(file, 3);
    // A one-row export over the three-row file must leave one row, not four.
    exportDraws(file, 1);
    EXPECT_EQ(ReadDbf(file).rows.size(), 1u);
    // No temporary file of the writer is left beside it.
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList { "tahy.dbf" });
}

TEST_F(DbfExportTest, ClipboardExportReplacesAnExistingFile)
{
    const QString file = UserFolder() + "/schranka.dbf";
    // The name first holds a 22-field draw table, which the 12-field clipboard table must replace.
    exportDraws(file, 2); // some other table under that name
    ASSERT_TRUE(CreateClipboardDbf(file));
    dm.Pom.Append();
    for (int i = 1; i <= 10; ++i)
        dm.Pom.FieldByName(QStringLiteral("C%1").arg(i)).SetAsInteger(i);
    dm.Pom.FieldByName("Pc").SetAsInteger(10);
    dm.Pom.FieldByName("Vyhra").SetAsFloat(1500.5);
    dm.Pom.Post();
    dm.RestoreScratchTable();
    const DbfData d = ReadDbf(file);
    ASSERT_EQ(d.fields.size(), 12u);
    EXPECT_EQ(d.fields[10].name, "Pc");
    EXPECT_EQ(d.fields[11].name, "Vyhra");
    EXPECT_EQ(d.fields[11].type, 'N');
    // Vyhra needs decimals, or 1500.5 could not come back whole.
    EXPECT_GT(d.fields[11].decimals, 0);
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0][9].toInt(), 10);
    EXPECT_DOUBLE_EQ(d.rows[0][11].toDouble(), 1500.5);
}

TEST_F(DbfExportTest, FailuresShowTheirMessagesAndLeaveTheScratchClosed)
{
    // The folder "neni" is never made, so both exports fail at creation.
    const QString missing = TestHome() + "/neni/x.dbf";
    EXPECT_FALSE(CreateDrawDbf(missing));
    // After the failed draw export the scratch table stays closed until RestoreScratchTable.
    EXPECT_FALSE(dm.Pom.Active());
    EXPECT_FALSE(CreateClipboardDbf(missing));
    // One message per failed call: the draw export's text says "Soubor", while the clipboard
    // export's text names the path.
    ASSERT_EQ(Prompts().messages.size(), 2u);
    EXPECT_TRUE(Prompts().messages[0].text.startsWith(" Chyba při pokusu vytvořit soubor Soubor !!!\r"));
    EXPECT_TRUE(
        Prompts().messages[1].text.startsWith(" Chyba při pokusu vytvořit či aktivovat soubor " + missing + " !!!\r"));
    dm.RestoreScratchTable();
    EXPECT_TRUE(dm.Pom.Active());
}

TEST_F(DbfExportTest, AnExportThatFailsKeepsTheFileItWouldReplace)
{
    QDir().mkpath(UserFolder());
    // A name with spaces and dots and no .dbf suffix, which is replaced only if the export
    // completes.
    const QString file = UserFolder() + "/schranka 1.5.2024";
    WriteFileAtomically(file, "stary obsah");
    // Each maker prefixes its step, so the prompt shows whether creating or writing reported the
    // cause.
    const auto said
        = [](const char* step) { return [step](const QString& cause) { return QString::fromUtf8(step) + cause; }; };
    const bool written = WriteDbfExport(
        dm.Pom, file, ClipboardDbfFields(),
        [](TTable& t) {
            t.Append();
            t.FieldByName("C1").SetAsInteger(1);
            t.Post();
            // The failure comes after a row is posted. It must surface through the write-step
            // maker, with the old bytes kept and Pom closed.
            throw KvelorError(QStringLiteral("disk je plný"));
        },
        said("vytvoření: "), said("zápis: "));
    EXPECT_FALSE(written);
    EXPECT_EQ(Prompts().texts(), QStringList { QStringLiteral("zápis: disk je plný") });
    EXPECT_EQ(ReadWholeFile(file), "stary obsah");
    EXPECT_EQ(QDir(UserFolder()).entryList(QDir::Files | QDir::Hidden), QStringList { "schranka 1.5.2024" });
    EXPECT_FALSE(dm.Pom.Active());
}

// A failed export names the file the user chose, not the name it is written under until whole.
TEST_F(DbfExportTest, AFailedExportNamesTheUsersFile)
{
    // A folder on a small file system; refused() is non-empty when that cannot be set up, and the
    // full-disk case is then skipped.
    SmallFileSystem disk;
    struct Case {
        const char* what;
        QString folder;
        double win;
        bool fillTheDisk;
        QString cause; // %1 the user's file
    };
    // The first case fails because 1e20 is too wide for Vyhra. The second case fills the disk once
    // the row is posted.
    const Case cases[] = {
        { "a win wider than its field", UserFolder(), 1e20, false, QStringLiteral("Soubor schranka.dbf nelze zapsat") },
        { "a full disk", disk.folder(), 1, true, QStringLiteral("Nelze zapsat soubor %1: disk je plný") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fillTheDisk && !disk.refused().isEmpty()) {
            std::cout << "skipped " << c.what << ": " << disk.refused().toStdString() << std::endl;
            continue;
        }
        ASSERT_TRUE(QDir().mkpath(c.folder));
        const QString file = c.folder + "/schranka.dbf";
        // The same maker serves both steps, so only the text is compared, wrapped by
        // DbfExportFailedText around the user's file.
        const auto failed = [&](const QString& cause) { return DbfExportFailedText(file, cause); };
        // Filled inside the callback, so the disk runs out only after the row is posted; reset()
        // frees the space before the checks.
        std::optional<DiskFiller> full;
        Prompts().messages.clear();
        EXPECT_FALSE(WriteDbfExport(
            dm.Pom, file, ClipboardDbfFields(),
            [&](TTable& t) {
                t.Append();
                t.FieldByName("C1").SetAsInteger(1);
                t.FieldByName("Vyhra").SetAsFloat(c.win);
                t.Post();
                if (c.fillTheDisk)
                    full.emplace(c.folder);
            },
            failed, failed));
        EXPECT_EQ(Prompts().texts(),
            QStringList { failed(c.cause.contains("%1") ? c.cause.arg(QDir::toNativeSeparators(file)) : c.cause) });
        full.reset();
        EXPECT_FALSE(QFileInfo::exists(file));
        // Any name containing a tilde, hidden ones included, counts as a leftover.
        EXPECT_TRUE(QDir(c.folder).entryList({ "*~*" }, QDir::Files | QDir::Hidden).isEmpty()) << "nothing left";
    }
}

// An export to a name that is a link goes into the file at the end of the links, made beside it;
// every link stays. Links that name no file are refused, and stay too.
TEST_F(DbfExportTest, AnExportToALinkWritesTheFileItNames)
{
    struct Case {
        const char* what;
        // Each pair is a link path and its target, both relative to the root; the target is taken
        // relative to the link's folder.
        LinkList links; // the first is the name exported to
        const char* real; // the file written, relative to the root; none: refused
        bool realThere;
    };
    const Case cases[] = {
        { "a link", { { "schr/vyber.dbf", "../data/vyber.dbf" } }, "data/vyber.dbf", true },
        { "a chain of links",
            { { "schr/vyber.dbf", "../data/vyber.dbf" }, { "data/vyber.dbf", "../archiv/vyber 2024.dbf" } },
            "archiv/vyber 2024.dbf", true },
        { "a link to a file not there yet", { { "schr/vyber.dbf", "../archiv/novy.dbf" } }, "archiv/novy.dbf", false },
        { "links in a loop", { { "schr/vyber.dbf", "kopie.dbf" }, { "schr/kopie.dbf", "vyber.dbf" } }, nullptr, false },
    };
    // Returns the cause unchanged, so the prompt can be compared with the bare reason.
    const auto failed = [](const QString& cause) { return cause; };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prompts().messages.clear();
        // Each case builds its own tree, odkazy1 to odkazy4, so no links from an earlier case
        // remain.
        const QString root = TestHome() + QStringLiteral("/odkazy%1").arg(++n);
        MakeLinks(root, { "schr", "data", "archiv" }, c.links);
        const QString real = c.real ? root + "/" + c.real : QString();
        // Old content at the link's end, which the export must replace.
        if (c.realThere)
            WriteFileAtomically(real, "stary obsah");
        const QString file = root + "/" + c.links.front().first;
        const bool written = WriteDbfExport(
            dm.Pom, file, ClipboardDbfFields(),
            [](TTable& t) {
                t.Append();
                t.FieldByName("C1").SetAsInteger(7);
                t.Post();
            },
            failed, failed);
        // Only the loop case has no real file and is refused.
        EXPECT_EQ(written, c.real != nullptr);
        EXPECT_FALSE(dm.Pom.Active());
        ExpectLinksKept(root, c.links);
        if (c.real) {
            EXPECT_TRUE(Prompts().texts().isEmpty());
            // The end of the chain is a regular file now, not a link put in its place.
            ASSERT_TRUE(QFileInfo(real).isFile() && !QFileInfo(real).isSymLink());
            const DbfData d = ReadDbf(real);
            ASSERT_EQ(d.rows.size(), 1u);
            EXPECT_EQ(d.rows[0][0].toInt(), 7);
        } else {
            EXPECT_EQ(Prompts().texts(),
                QStringList {
                    QStringLiteral("Nelze zapsat soubor %1: %2")
                        .arg(QDir::toNativeSeparators(file),
                            QStringLiteral(
                                "na místě souboru je odkaz, který nelze sledovat: symbolické odkazy tvoří smyčku")) });
        }
        for (const char* folder : { "schr", "data", "archiv" })
            EXPECT_TRUE(QDir(root + "/" + folder).entryList({ "*~*" }, QDir::Files | QDir::Hidden).isEmpty())
                << folder << ": nothing left";
        // Reopens "Pom.db" before the next case, as the export leaves Pom closed.
        dm.RestoreScratchTable();
    }
}

// A device, a pipe or a folder at the name chosen, or at the end of its links, is no file an export
// replaces: the export is refused with what stands there, before a table is made beside it or, when
// it came to stand there while the table was filled, in place of the rename.
TEST_F(DbfExportTest, AnExportReplacesOnlyARegularFile)
{
    const auto failed = [](const QString& cause) { return cause; };
    int n = 0;
    // When meanwhile is false, the thing stands at the name before the export and is refused
    // before the fill. When it is true, the thing appears during the fill and is refused at the
    // rename.
    for (const bool meanwhile : { false, true }) {
        for (const NotAFile& thing : NotAFiles()) {
            SCOPED_TRACE(std::string(thing.what) + (meanwhile ? ", put while filling" : ""));
            // Some of these cannot be made without root; the case is then reported and skipped.
            if (!CanPut(thing)) {
                std::cout << "skipped " << thing.what << ": needs root" << std::endl;
                continue;
            }
            Prompts().messages.clear();
            const QString folder = TestHome() + QStringLiteral("/misto%1").arg(++n);
            ASSERT_TRUE(QDir().mkpath(folder));
            const QString file = folder + "/vyber.dbf";
            if (!meanwhile)
                PutNotAFile(thing, file);
            bool filled = false;
            EXPECT_FALSE(WriteDbfExport(
                dm.Pom, file, ClipboardDbfFields(),
                [&](TTable&) {
                    filled = true;
                    if (meanwhile)
                        PutNotAFile(thing, file);
                },
                failed, failed));
            // filled stays false when the thing was there first, which proves the refusal came
            // before any table was filled.
            EXPECT_EQ(filled, meanwhile);
            EXPECT_EQ(Prompts().texts(),
                QStringList { QStringLiteral("Nelze zapsat soubor %1: %2")
                                  .arg(QDir::toNativeSeparators(file), QString::fromUtf8(thing.words)) });
            EXPECT_TRUE(NotAFileStays(thing, file));
            // System is included, so a leftover device or pipe would be listed too.
            EXPECT_TRUE(QDir(folder).entryList({ "*~*" }, QDir::Files | QDir::Hidden | QDir::System).isEmpty())
                << "nothing left";
            EXPECT_FALSE(dm.Pom.Active());
            dm.RestoreScratchTable();
        }
    }
}

} // namespace
