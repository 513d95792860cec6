/*
 * Tests restoring empty draw tables from the template pack placed in the program folder.
 * BuildTemplatePack gives the pack, which must match the one installed in the data folder.
 * ExtractEmptyDrawTableFor copies one game's region of it to that game's table file, which then
 * opens empty with the game's field layout and indexes. Extraction leaves an existing table as it
 * was, removes a journal left beside a missing table, touches only the game asked for, and writes
 * no file for a game whose region the pack does not fully hold.
 */
#include "common/TemplatePack.h"
#include "common/GameTables.h"
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace
{

void putPack(const QByteArray& bytes)
{
    WriteFileAtomically(ProgramFile(TemplatePackFile), bytes);
}

const GameId games[] = { GameId::St10, GameId::Sportka, GameId::Ze40 };

QString tableOf(GameId g)
{
    return ProgramFile(QString::fromLatin1(Game(g).drawTable));
}

TEST(TemplatePack, InstalledPackIsTheOneTheEngineWrites)
{
    const QByteArray pack = BuildTemplatePack();
    ASSERT_EQ(pack.size(), PackSize);
    EXPECT_EQ(ReadWholeFile(InstalledDataFolder() + "/" + TemplatePackFile), pack);
}

TEST(TemplatePack, EachGameRestoresItsOwnSlotsAsATableOfItsLayout)
{
    const QByteArray pack = BuildTemplatePack();
    putPack(pack);
    for (GameId g : games) {
        ASSERT_TRUE(ExtractEmptyDrawTableFor(g)) << Game(g).drawTable;
        const QByteArray file = ReadWholeFile(tableOf(g));
        // A game's table is the PackGameSize bytes starting at its first slot, copied unchanged.
        EXPECT_EQ(file, pack.mid(Game(g).firstPackSlot * PackSlotSize, PackGameSize)) << Game(g).drawTable;
        TTable t;
        t.SetTableName(tableOf(g));
        t.Open();
        EXPECT_EQ(t.RecordCount(), 0);
        const TableLayout& l = DrawTableLayout(g);
        ASSERT_EQ(t.Layout().size(), l.fields.size());
        for (size_t i = 0; i < l.fields.size(); ++i)
            EXPECT_EQ(t.Layout()[i].name, l.fields[i].name);
        ASSERT_EQ(t.Indexes().size(), 2u);
        EXPECT_EQ(t.Indexes()[1].options, unsigned(ixDescending));
        EXPECT_EQ(t.Indexes()[1].name, l.activeIndex);
    }
    EXPECT_EQ(DrawTableLayout(GameId::Sportka).fields.size(), 18u);
    EXPECT_EQ(DrawTableLayout(GameId::Ze40).fields.size(), 8u);
}

TEST(TemplatePack, AJournalLeftBesideAMissingTableIsNotPlayedIntoTheRestoredOne)
{
    putPack(BuildTemplatePack());
    const QString path = tableOf(GameId::Ze40);
    ASSERT_TRUE(ExtractEmptyDrawTableFor(GameId::Ze40));
    // A process dies in the middle of filling the table and leaves its journal; then the table
    // file alone is lost.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        TTable t;
        t.SetTableName(path);
        t.Open();
        Transaction tx;
        for (int i = 0; i < 3000; ++i) {
            t.Append();
            t.FieldByName("Datum").SetAsDate(QDate(2000, 1, 1).addDays(i));
            t.FieldByName("C1").SetAsInteger(1);
            t.Post();
        }
        raise(SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Without a non-empty journal here, the checks below would prove nothing.
    ASSERT_GT(QFileInfo(path + "-journal").size(), 0);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(ExtractEmptyDrawTableFor(GameId::Ze40));
    // The journal is gone after extraction, and the table opening with no records shows none of
    // its rows were played in.
    EXPECT_FALSE(QFileInfo::exists(path + "-journal"));
    TTable t;
    t.SetTableName(path);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 0);
}

TEST(TemplatePack, RestoringOneGameLeavesTheOthersAlone)
{
    putPack(BuildTemplatePack());
    ASSERT_TRUE(ExtractEmptyDrawTableS());
    EXPECT_TRUE(QFileInfo::exists(tableOf(GameId::Sportka)));
    EXPECT_FALSE(QFileInfo::exists(tableOf(GameId::St10)));
    EXPECT_FALSE(QFileInfo::exists(tableOf(GameId::Ze40)));
}

TEST(TemplatePack, AnExistingTableIsNotTouched)
{
    putPack(QByteArray(PackSize, 'x')); // even a damaged pack is not read
    QFile f(tableOf(GameId::St10));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("my draws");
    f.close();
    EXPECT_TRUE(ExtractEmptyDrawTable());
    EXPECT_EQ(ReadWholeFile(tableOf(GameId::St10)), QByteArray("my draws"));
}

TEST(TemplatePack, ShortMissingOrDamagedPacksLeaveNoFile)
{
    const QByteArray pack = BuildTemplatePack();
    struct Case {
        const char* what;
        std::optional<QByteArray> pack;
        bool st10, sportka, ze40;
    } cases[] = {
        { "no pack", std::nullopt, false, false, false },
        { "16384 bytes: only the first game", pack.left(PackGameSize), true, false, false },
        { "cut inside the Sportka slots", pack.left(PackGameSize + 5000), true, false, false },
        { "cut inside the last slot", pack.left(PackSize - 1), true, true, false },
        { "damaged", QByteArray(PackSize, '\0'), false, false, false },
    };
    // Each case starts with no tables and no pack, so any file seen afterwards comes from that
    // case's pack alone. A cut pack still yields the games whose regions lie wholly before the
    // cut, in the order St10, Sportka, Ze40, while a full-length pack of zero bytes yields none.
    for (const Case& c : cases) {
        for (GameId g : games)
            QFile::remove(tableOf(g));
        QFile::remove(ProgramFile(TemplatePackFile));
        if (c.pack)
            putPack(*c.pack);
        const bool expect[] = { c.st10, c.sportka, c.ze40 };
        for (int i = 0; i < 3; ++i) {
            // The return value and the file on disk must agree for every game of every case.
            EXPECT_EQ(ExtractEmptyDrawTableFor(games[i]), expect[i]) << c.what << " " << i;
            EXPECT_EQ(QFileInfo::exists(tableOf(games[i])), expect[i]) << c.what << " " << i;
        }
    }
}

} // namespace
