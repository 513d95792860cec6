#include "common/GameTables.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "shell/charts/ChartData.h"
#include "shell/start/SInit.h"
#include "st10/F_DataM.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

class FakeWindow : public St10DataWindow
{
public:
    int page = 0, drawCount = 0, betBase = 0;
    QString drawLabel = "?", betLabel = "?";
    std::optional<bool> button;
    int ActivePageIndex() const override { return page; }
    int DrawCount() const override { return drawCount; }
    int BetListBase() const override { return betBase; }
    void SetDrawPositionLabel(const QString& t) override { drawLabel = t; }
    void SetBetPositionLabel(const QString& t) override { betLabel = t; }
    void EnableSanceWinButton(bool on) override { button = on; }
};

class DataMTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = std::make_unique<TSInit>();
        Settings = settings.get();
        dm = std::make_unique<TDataM>();
        DataM = dm.get();
    }
    void TearDown() override
    {
        dm.reset();
        EXPECT_EQ(DataM, nullptr);
        settings.reset(); // never loaded, so it writes nothing back
    }
    std::unique_ptr<TSInit> settings;
    std::unique_ptr<TDataM> dm;
};

struct Opener {
    QString (TDataM::*open)();
    TTable TDataM::*table;
    const TableLayout& (*layout)();
};

const TableLayout& st10Draws()
{
    return DrawTableLayout(GameId::St10);
}

TEST_F(DataMTest, EveryOpenerCreatesItsTableInAnEmptyFolderWithItsLayout)
{
    const Opener openers[] = {
        { &TDataM::OpenDrawTable, &TDataM::Data, st10Draws },
        { &TDataM::OpenBetTable, &TDataM::Sazky, St10BetTableLayout },
        { &TDataM::OpenPlayerTable, &TDataM::Hraci, St10PlayerTableLayout },
        { &TDataM::OpenPrizeTable, &TDataM::Tabulka, PrizeTableLayout },
        { &TDataM::OpenSystemPrintTable, &TDataM::Tisk, SystemPrintTableLayout },
        { &TDataM::OpenPrintTable, &TDataM::Table, PrintTableLayout },
        { &TDataM::OpenScratchTable, &TDataM::Pom, ScratchTableLayout },
        { &TDataM::OpenSystemTable, &TDataM::Rozpis, St10SystemTableLayout },
        { &TDataM::OpenSavedSystemTable, &TDataM::RUloz, SavedSystemTableLayout },
    };
    for (const Opener& o : openers) {
        const TableLayout& l = o.layout();
        EXPECT_EQ((dm.get()->*o.open)(), "") << l.file.toStdString();
        TTable& t = dm.get()->*o.table;
        ASSERT_TRUE(t.Active()) << l.file.toStdString();
        EXPECT_TRUE(QFileInfo::exists(ProgramFile(l.file))) << l.file.toStdString();
        EXPECT_EQ(t.RecordCount(), 0);
        ASSERT_EQ(t.Layout().size(), l.fields.size()) << l.file.toStdString();
        for (size_t i = 0; i < l.fields.size(); ++i) {
            EXPECT_EQ(t.Layout()[i].name, l.fields[i].name) << l.file.toStdString();
            EXPECT_EQ(t.Layout()[i].type, l.fields[i].type) << l.fields[i].name.toStdString();
            EXPECT_EQ(t.Layout()[i].size, l.fields[i].size) << l.fields[i].name.toStdString();
        }
        ASSERT_EQ(t.Indexes().size(), l.indexes.size()) << l.file.toStdString();
        for (size_t i = 0; i < l.indexes.size(); ++i) {
            EXPECT_EQ(t.Indexes()[i].name, l.indexes[i].name);
            EXPECT_EQ(t.Indexes()[i].fields, l.indexes[i].fields);
            EXPECT_EQ(t.Indexes()[i].options, l.indexes[i].options);
        }
    }
    EXPECT_TRUE(dm->HasSanceWinField);
    EXPECT_TRUE(Prompts().messages.empty());
    // The Šťastných 10 layouts in the order of their fields.
    EXPECT_EQ(dm->Sazky.Fields(23).FieldName(), "SazkaH");
    EXPECT_EQ(dm->RozpisM.Fields(7).FieldName(), "PoleA1");
    EXPECT_EQ(dm->RozpisM.Fields(46).FieldName(), "PoleJ4");
    EXPECT_EQ(dm->Tisk.Fields(12).FieldName(), "Cislo2");
    EXPECT_EQ(dm->RUloz.Fields(84).FieldName(), "C80");
}

TEST_F(DataMTest, ExistingDrawTableOpensNewestFirst)
{
    CreateTableFile(ProgramFile("Data.db"), DrawTableLayout(GameId::St10));
    dm->OpenDrawTable();
    for (int d : { 3, 1, 2 }) {
        dm->Data.Append();
        dm->Data.FieldByName("Datum").SetAsDate(QDate(2000, 1, d));
        dm->Data.Post();
    }
    dm->Data.First();
    EXPECT_EQ(dm->Data.FieldByName("Datum").AsDate(), QDate(2000, 1, 3));
    EXPECT_EQ(dm->Data.IndexName(), "DatumOk");
}

TEST_F(DataMTest, PrintBufferIsEmptiedAtTheNextStart)
{
    dm->OpenPrintTable();
    dm->Table.Append();
    dm->Table.FieldByName("C1").SetAsString("x");
    dm->Table.Post();
    dm = std::make_unique<TDataM>();
    DataM = dm.get();
    dm->OpenPrintTable();
    ASSERT_TRUE(dm->Table.Active());
    EXPECT_EQ(dm->Table.RecordCount(), 0);
}

// The charts read the period's draws through the module that exists; one made while an older one
// still existed keeps the game when the older one goes.
TEST_F(DataMTest, TheNewestModuleServesTheGameUntilItGoes)
{
    const int g = static_cast<int>(GameId::St10);
    EXPECT_TRUE(GamePeriodDraws[g]);
    auto next = std::make_unique<TDataM>();
    dm = std::move(next);
    DataM = dm.get();
    EXPECT_TRUE(GamePeriodDraws[g]);
    EXPECT_EQ(RegisteredDataSets[g].Data, &dm->Data);
    dm.reset();
    EXPECT_FALSE(GamePeriodDraws[g]);
    EXPECT_EQ(RegisteredDataSets[g].Data, nullptr);
}

TEST_F(DataMTest, AnUnreadableTableStaysClosedSilently)
{
    QFile f(ProgramFile("Hraci.db"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a table");
    f.close();
    dm->OpenPlayerTable();
    EXPECT_FALSE(dm->Hraci.Active());
    EXPECT_TRUE(Prompts().messages.empty());
}

TEST_F(DataMTest, CreationFailureShowsTheMessage)
{
    // A folder in the way of the file makes the creation fail.
    ASSERT_TRUE(QDir(TestHome()).mkpath("Tabulka.db.new/x"));
    dm->OpenPrizeTable();
    EXPECT_FALSE(dm->Tabulka.Active());
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_TRUE(Prompts().messages[0].text.startsWith(" Chyba při pokusu vytvořit soubor Tabulka.DB !!!\r"));
    EXPECT_EQ(Prompts().messages[0].type, MsgType::Error);
}

// --- the older bet table ---

struct OldBet {
    QString name;
    int no;
    QString stake;
    QString sance;
    int repeat, days;
};

void createOldBets(const std::vector<OldBet>& bets, FieldType c1Type = FieldType::Short)
{
    TableLayout old = St10BetTableLayout();
    old.fields.resize(OldBetFieldCount);
    old.fields[3].type = c1Type;
    CreateTableFile(ProgramFile("Sazka.db"), old);
    TTable t;
    t.SetTableName(ProgramFile("Sazka.db"));
    t.Open();
    for (const OldBet& b : bets) {
        t.Append();
        t.FieldByName("Jmeno").SetAsString(b.name);
        t.FieldByName("Cislo").SetAsInteger(b.no);
        t.FieldByName("Datum").SetAsDate({ 2003, 5, 1 });
        t.FieldByName("C1").SetAsInteger(c1Type == FieldType::Short ? 7 : 70000);
        t.FieldByName("Sazka").SetAsString(b.stake);
        t.FieldByName("Vyhra").SetAsFloat(12.5);
        t.FieldByName("Opakovat").SetAsInteger(b.repeat);
        t.FieldByName("Losovat").SetAsInteger(b.days);
        t.FieldByName("Sance").SetAsString(b.sance);
        t.FieldByName("Projeto").SetAsBoolean(true);
        t.Post();
    }
}

TEST_F(DataMTest, OldBetTableIsConvertedWithTheBetPrices)
{
    settings->Sance = 10;
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 }, { "Adam", 2, "H 30", "N", 2, 3 },
        { "Bára", 1, "F  20", "N", 1, 5 }, { "Bára", 2, "Hxx", "N", 1, 1 } });
    dm->OpenBetTable();
    EXPECT_TRUE(dm->HasSanceWinField);
    EXPECT_FALSE(QFileInfo::exists(ProgramFile("OldSazka.db")));
    ASSERT_TRUE(dm->Sazky.Active());
    ASSERT_EQ(dm->Sazky.RecordCount(), 4);
    struct Expect {
        const char* name;
        int no;
        QVariant cash, fictive;
    } expects[] = {
        { "Adam", 1, -150, 0 }, { "Adam", 2, -180, 0 }, { "Bára", 1, 0, -100 },
        { "Bára", 2, QVariant(), QVariant() }, // a stake that is no number: kept, prices blank
    };
    for (const Expect& e : expects) {
        ASSERT_TRUE(dm->Sazky.FindKey({ QString::fromUtf8(e.name), e.no })) << e.name << e.no;
        EXPECT_EQ(dm->Sazky.FieldByName("SazkaH").Value().toLongLong(), e.cash.toLongLong()) << e.name << e.no;
        EXPECT_EQ(dm->Sazky.FieldByName("SazkaH").IsNull(), e.cash.isNull());
        EXPECT_EQ(dm->Sazky.FieldByName("SazkaF").Value().toLongLong(), e.fictive.toLongLong()) << e.name << e.no;
        EXPECT_EQ(dm->Sazky.FieldByName("VyhraSance").AsInteger(), 0);
        EXPECT_EQ(dm->Sazky.FieldByName("C1").AsInteger(), 7);
        EXPECT_DOUBLE_EQ(dm->Sazky.FieldByName("Vyhra").AsFloat(), 12.5);
        EXPECT_TRUE(dm->Sazky.FieldByName("Projeto").AsBoolean());
        EXPECT_EQ(dm->Sazky.FieldByName("Datum").AsDate(), QDate(2003, 5, 1));
    }
    EXPECT_EQ(dm->Pom.TableName(), ProgramFile("Pom.db"));
}

TEST_F(DataMTest, StaleOldBetFileLeavesTheTableUntouched)
{
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } });
    CreateTableFile(ProgramFile("OldSazka.db"), St10PlayerTableLayout());
    dm->OpenBetTable();
    EXPECT_FALSE(dm->HasSanceWinField);
    ASSERT_TRUE(dm->Sazky.Active());
    EXPECT_EQ(dm->Sazky.FieldCount(), OldBetFieldCount);
    EXPECT_EQ(dm->Sazky.RecordCount(), 1);
    // The stale file may hold the only copy of earlier bets: it stays.
    EXPECT_TRUE(QFileInfo::exists(ProgramFile("OldSazka.db")));
}

TEST_F(DataMTest, FailedConversionPutsTheOldTableBack)
{
    // A value the new SHORT field refuses makes a row fail, and with it the conversion.
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 }, { "Adam", 2, "H 30", "A", 2, 3 } }, FieldType::Long);
    dm->OpenBetTable();
    EXPECT_FALSE(dm->HasSanceWinField);
    EXPECT_FALSE(QFileInfo::exists(ProgramFile("OldSazka.db")));
    ASSERT_TRUE(dm->Sazky.Active());
    EXPECT_EQ(dm->Sazky.FieldCount(), OldBetFieldCount);
    EXPECT_EQ(dm->Sazky.RecordCount(), 2);
    EXPECT_EQ(dm->Sazky.FieldByName("C1").AsInteger(), 70000);
    EXPECT_TRUE(Prompts().messages.empty());
}

TEST_F(DataMTest, ConversionWhoseRestoreFailsKeepsTheOldFileAndTellsTheUser)
{
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } }, FieldType::Long);
    // Something else holds the old table open, so it cannot be put back when the conversion fails.
    TTable holder;
    QObject::connect(&dm->DSazky, &TDataSource::DataChange, [&] {
        if (!holder.Active() && dm->Sazky.Active() && dm->Sazky.FindField("VyhraSance")) {
            holder.SetTableName(ProgramFile("OldSazka.db"));
            holder.Open();
        }
    });
    dm->OpenBetTable();
    EXPECT_FALSE(dm->HasSanceWinField);
    ASSERT_EQ(Prompts().messages.size(), 1u);
    EXPECT_EQ(Prompts().messages[0].text, UpgradeRestoreFailedText);
    ASSERT_TRUE(QFileInfo::exists(ProgramFile("OldSazka.db")));
    holder.Close();
    TTable old;
    old.SetTableName(ProgramFile("OldSazka.db"));
    old.Open();
    EXPECT_EQ(old.RecordCount(), 1);
}

// The conversion builds the new table as "NewSazka.db" and names it "Sazka.db" once whole. Killed
// before that, it leaves the bets in "OldSazka.db" beside no "Sazka.db": the next opening converts
// them again, whatever it had built. Killed after that, it leaves "OldSazka.db" beside the
// converted table, which keeps what it holds by then (bets of its own, or none when the user
// deleted them): the old file goes.
TEST_F(DataMTest, BetsLeftByAKilledConversionAreConvertedAtTheNextOpening)
{
    struct Case {
        const char* left;
        const char* converted; // the file of the new layout the conversion left, if any
        bool betOfItsOwn;
        int rows;
    };
    for (const Case& c : { Case { "killed after the rename", nullptr, false, 2 },
             Case { "killed while converting", "NewSazka.db", false, 2 },
             Case { "killed before the converted table took its name", "NewSazka.db", true, 2 },
             Case { "converted, with a bet of its own", "Sazka.db", true, 1 },
             Case { "converted, every bet deleted since", "Sazka.db", false, 0 } }) {
        SCOPED_TRACE(c.left);
        dm->Sazky.Close();
        for (const char* name : { "OldSazka.db", "NewSazka.db", "Sazka.db" })
            QFile::remove(ProgramFile(name));
        createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 }, { "Adam", 2, "H 30", "N", 2, 3 } });
        ASSERT_TRUE(QFile::rename(ProgramFile("Sazka.db"), ProgramFile("OldSazka.db")));
        if (c.converted)
            CreateTableFile(ProgramFile(c.converted), St10BetTableLayout());
        if (c.betOfItsOwn) {
            TTable t;
            t.SetTableName(ProgramFile(c.converted));
            t.Open();
            t.Append();
            t.FieldByName("Jmeno").SetAsString("Cyril");
            t.FieldByName("Cislo").SetAsInteger(1);
            t.Post();
        }
        EXPECT_EQ(dm->OpenBetTable(), "");
        EXPECT_TRUE(dm->HasSanceWinField);
        ASSERT_TRUE(dm->Sazky.Active());
        EXPECT_EQ(dm->Sazky.RecordCount(), c.rows);
        EXPECT_FALSE(QFileInfo::exists(ProgramFile("OldSazka.db")));
        EXPECT_FALSE(QFileInfo::exists(ProgramFile("NewSazka.db")));
    }
}

// A conversion killed after the converted table took its name and before the old file went; the
// user then deletes every bet. They stay deleted at the next start.
TEST_F(DataMTest, BetsDeletedAfterAKilledConversionStayDeleted)
{
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 }, { "Adam", 2, "H 30", "N", 2, 3 } });
    const QByteArray old = ReadWholeFile(ProgramFile("Sazka.db"));
    EXPECT_EQ(dm->OpenBetTable(), "");
    dm->Sazky.Close();
    WriteFileAtomically(ProgramFile("OldSazka.db"), old); // what the kill left

    EXPECT_EQ(dm->OpenBetTable(), "");
    ASSERT_EQ(dm->Sazky.RecordCount(), 2);
    while (!dm->Sazky.IsEmpty()) {
        dm->Sazky.First();
        dm->Sazky.Delete();
    }
    dm = std::make_unique<TDataM>();
    DataM = dm.get();
    EXPECT_EQ(dm->OpenBetTable(), "");
    ASSERT_TRUE(dm->Sazky.Active());
    EXPECT_EQ(dm->Sazky.RecordCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(ProgramFile("OldSazka.db")));
}

// The conversion leaves "NewSazka.db" only beside its "OldSazka.db" with no "Sazka.db"; a file of
// that name anywhere else is the user's and stays as it is, also when the bet table waits to be
// converted.
TEST_F(DataMTest, AUsersNewSazkaFileOutsideAKilledConversionIsLeftAlone)
{
    struct Case {
        const char* beside;
        bool oldLayoutBets; // a "Sazka.db" of the old layout, else one of ours (none when !betTable)
        bool betTable;
        const char* oldFile; // the layout of an "OldSazka.db" beside them, if any
        bool oldFileStays;
    };
    for (const Case& c : { Case { "a bet table of ours", false, true, nullptr, false },
             Case { "a bet table waiting to be converted", true, true, nullptr, false },
             Case { "no bet table", false, false, nullptr, false },
             Case { "a bet table and a stale old file", true, true, "players", true },
             Case { "a converted table and the old one it did not remove", false, true, "old bets", false } }) {
        SCOPED_TRACE(c.beside);
        dm->Sazky.Close();
        for (const char* name : { "OldSazka.db", "NewSazka.db", "Sazka.db" })
            QFile::remove(ProgramFile(name));
        if (c.oldFile) {
            if (QByteArray(c.oldFile) == "players") {
                CreateTableFile(ProgramFile("OldSazka.db"), St10PlayerTableLayout());
            } else {
                createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } });
                ASSERT_TRUE(QFile::rename(ProgramFile("Sazka.db"), ProgramFile("OldSazka.db")));
            }
        }
        if (c.oldLayoutBets)
            createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } });
        else if (c.betTable)
            CreateTableFile(ProgramFile("Sazka.db"), St10BetTableLayout());
        CreateTableFile(ProgramFile("NewSazka.db"), St10BetTableLayout());
        {
            TTable t;
            t.SetTableName(ProgramFile("NewSazka.db"));
            t.Open();
            t.Append();
            t.FieldByName("Jmeno").SetAsString("Cyril");
            t.FieldByName("Cislo").SetAsInteger(1);
            t.Post();
        }
        const QByteArray users = ReadWholeFile(ProgramFile("NewSazka.db"));

        EXPECT_EQ(dm->OpenBetTable(), "");
        ASSERT_TRUE(dm->Sazky.Active());
        EXPECT_EQ(dm->Sazky.RecordCount(), c.oldLayoutBets ? 1 : 0);
        ASSERT_TRUE(QFileInfo::exists(ProgramFile("NewSazka.db")));
        EXPECT_EQ(ReadWholeFile(ProgramFile("NewSazka.db")), users);
        EXPECT_EQ(QFileInfo::exists(ProgramFile("OldSazka.db")), c.oldFileStays);
    }
}

// An old-layout bet table whose conversion a file at one of the conversion's names keeps waiting:
// each start says once which file stands in the way and, where the program took it for what a
// killed conversion left, why it stays; the file keeps every byte, and once it is moved the next
// start converts.
TEST_F(DataMTest, AConversionThatWaitsSaysOncePerStartWhichFileStandsInItsWay)
{
    const auto betWithin = [](const QString& path) {
        CreateTableFile(path, St10BetTableLayout());
        TTable t;
        t.SetTableName(path);
        t.Open();
        t.Append();
        t.FieldByName("Jmeno").SetAsString("Cyril");
        t.FieldByName("Cislo").SetAsInteger(1);
        t.Post();
    };
    struct Case {
        const char* what;
        const char* inTheWay;
        std::function<void(const QString&)> make; // what stands at inTheWay, beside old-layout bets
        bool killed; // the bets were left in "OldSazka.db" by a killed conversion
        const char* why; // why the program could not remove it, if it took it for its leftover
    };
    const Case cases[] = {
        { "a user's NewSazka.db", "NewSazka.db", betWithin, false, nullptr },
        { "a stale OldSazka.db", "OldSazka.db",
            [](const QString& path) { CreateTableFile(path, St10PlayerTableLayout()); }, false, nullptr },
        { "a folder where a killed conversion left its new table", "NewSazka.db",
            [](const QString& path) {
                QDir().mkpath(path);
                WriteFileAtomically(path + "/poznamky.txt", "moje");
            },
            true,
            "Program jej považuje za zbytek přerušeného převodu, ale nemůže jej smazat: na místě souboru je složka." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = ProgramFile(c.inTheWay);
        createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } });
        if (c.killed) {
            ASSERT_TRUE(QFile::rename(ProgramFile("Sazka.db"), ProgramFile("OldSazka.db")));
        }
        c.make(path);
        const QString keptFile = QFileInfo(path).isDir() ? path + "/poznamky.txt" : path;
        const QByteArray bytes = ReadWholeFile(keptFile);
        Prompts().messages.clear();

        for (int opening = 0; opening < 2; ++opening) {
            EXPECT_EQ(dm->OpenBetTable(), "");
            ASSERT_TRUE(dm->Sazky.Active());
            EXPECT_FALSE(dm->HasSanceWinField);
            EXPECT_EQ(dm->Sazky.FieldCount(), OldBetFieldCount);
            EXPECT_EQ(dm->Sazky.RecordCount(), 1);
        }
        ASSERT_EQ(Prompts().messages.size(), 1u) << Prompts().texts().join('|').toStdString();
        const QString text = Prompts().messages[0].text;
        const QString waits = QStringLiteral("Tabulka sázek Sazka.db zůstává ve starém formátu: jejímu převodu stojí "
                                             "v cestě soubor %1.")
                                  .arg(QDir::toNativeSeparators(path));
        EXPECT_TRUE(text.startsWith(waits)) << text.toStdString();
        EXPECT_EQ(text.contains(c.why ? QString::fromUtf8(c.why) : QStringLiteral("smazat")), c.why != nullptr)
            << text.toStdString();
        EXPECT_EQ(Prompts().messages[0].type, MsgType::Warning);
        EXPECT_EQ(ReadWholeFile(keptFile), bytes);
        // Nothing else is left at the conversion's names.
        EXPECT_FALSE(
            QFileInfo::exists(ProgramFile(QByteArray(c.inTheWay) == "OldSazka.db" ? "NewSazka.db" : "OldSazka.db")));

        // The next start, the file moved away, converts.
        dm.reset();
        if (QFileInfo(path).isDir())
            ASSERT_TRUE(QDir(path).removeRecursively());
        else
            ASSERT_TRUE(QFile::remove(path));
        Prompts().messages.clear();
        dm = std::make_unique<TDataM>();
        DataM = dm.get();
        EXPECT_EQ(dm->OpenBetTable(), "");
        EXPECT_TRUE(dm->HasSanceWinField);
        EXPECT_EQ(dm->Sazky.RecordCount(), 1);
        EXPECT_TRUE(Prompts().messages.empty());
        dm->Sazky.Close();
        ASSERT_TRUE(QFile::remove(ProgramFile("Sazka.db")));
    }
}

// Bets of a killed conversion that cannot go back under their name (something holds the old
// file) end the opening with the cause: no new, empty bet table takes the name meanwhile, which
// would make the old file a leftover.
TEST_F(DataMTest, BetsOfAKilledConversionThatCannotGoBackStopTheOpening)
{
    createOldBets({ { "Adam", 1, "H 30", "A", 2, 3 } });
    ASSERT_TRUE(QFile::rename(ProgramFile("Sazka.db"), ProgramFile("OldSazka.db")));
    {
        TTable holder;
        holder.SetTableName(ProgramFile("OldSazka.db"));
        holder.Open();
        EXPECT_FALSE(dm->OpenBetTable().isEmpty());
        EXPECT_FALSE(dm->Sazky.Active());
        EXPECT_FALSE(QFileInfo::exists(ProgramFile("Sazka.db")));
    }
    EXPECT_EQ(dm->OpenBetTable(), "");
    ASSERT_TRUE(dm->Sazky.Active());
    EXPECT_EQ(dm->Sazky.RecordCount(), 1);
    EXPECT_TRUE(dm->HasSanceWinField);
}

// A bet table of the layout before the booked days were kept gets both work fields when the game
// opens it: the days its bets count as booked now, and the Šance price of the setting.
TEST_F(DataMTest, BetTableWithoutWorkFieldsIsUpgradedAtOpen)
{
    settings->Sance = 10;
    TableLayout older = St10BetTableLayout();
    older.fields.resize(older.fields.size() - 2);
    CreateTableFile(ProgramFile("Sazka.db"), older);
    {
        TTable t;
        t.SetTableName(ProgramFile("Sazka.db"));
        t.Open();
        const std::pair<int, int> bets[] = { { 3, 1 }, { 3, 0 } }; // Losovat, Pocet
        for (int i = 0; i < 2; ++i) {
            t.Append();
            t.FieldByName("Jmeno").SetAsString("Adam");
            t.FieldByName("Cislo").SetAsInteger(i + 1);
            t.FieldByName("Datum").SetAsDate({ 2026, 12, 1 });
            t.FieldByName("Sazka").SetAsString("H 30");
            t.FieldByName("Losovat").SetAsInteger(bets[i].first);
            t.FieldByName("Pocet").SetAsInteger(bets[i].second);
            t.FieldByName("VyhraSance").SetAsInteger(0);
            t.Post();
        }
    }
    dm->OpenDrawTable();
    for (const QDate d : { QDate(2026, 12, 2), QDate(2026, 12, 3) }) { // the first day is missing
        dm->Data.Append();
        dm->Data.FieldByName("Datum").SetAsDate(d);
        dm->Data.Post();
    }
    dm->OpenBetTable();
    ASSERT_TRUE(dm->Sazky.Active());
    EXPECT_TRUE(dm->HasSanceWinField);
    const std::pair<int, int> expected[] = { { 0b010, 10 }, { 0, 10 } };
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(dm->Sazky.FindKey({ QStringLiteral("Adam"), i + 1 }));
        EXPECT_EQ(dm->Sazky.FieldByName(BookedDaysField).AsInteger(), expected[i].first) << i;
        EXPECT_EQ(dm->Sazky.FieldByName(SancePriceField).AsInteger(), expected[i].second) << i;
    }
    dm->Sazky.Close();
    TTable reread;
    reread.SetTableName(ProgramFile("Sazka.db"));
    reread.Open();
    EXPECT_EQ(reread.Layout().size(), St10BetTableLayout().fields.size());
}

// The bet table file as the program closed it, every bet's booked days filled, is not searched for
// blank ones at the next opening; once anything else has changed the file, it is.
TEST_F(DataMTest, BetTableLeftFilledIsSearchedAgainOnlyAfterAChange)
{
    const QString path = ProgramFile("Sazka.db");
    auto reopen = [&] {
        dm.reset();
        dm = std::make_unique<TDataM>();
        DataM = dm.get();
        dm->OpenDrawTable();
        dm->OpenBetTable();
        ASSERT_TRUE(dm->Sazky.Active());
    };
    auto noted = [&] {
        RegistryKey key;
        return key.OpenKey(GameKeyPath(GameId::St10), false) ? key.ReadString(FilledBetTableValue) : std::nullopt;
    };
    auto addBlankBet = [&](int number, const QDate& day = { 2026, 12, 1 }) { // as another program writes it
        TTable t;
        t.SetTableName(path);
        t.Open();
        t.Append();
        t.FieldByName("Jmeno").SetAsString("Adam");
        t.FieldByName("Cislo").SetAsInteger(number);
        t.FieldByName("Datum").SetAsDate(day);
        t.FieldByName("Losovat").SetAsInteger(3);
        t.Post();
    };
    auto blank = [&](int number) {
        EXPECT_TRUE(dm->Sazky.FindKey({ QStringLiteral("Adam"), number }));
        return dm->Sazky.FieldByName(BookedDaysField).IsNull();
    };
    reopen(); // creates the table
    dm.reset();
    addBlankBet(1);
    reopen();
    EXPECT_FALSE(blank(1));
    dm.reset();
    EXPECT_EQ(noted(), BetTableStamp(path));

    addBlankBet(2);
    {
        RegistryKey key; // as if the program had closed the file so
        key.OpenKey(GameKeyPath(GameId::St10), true);
        key.WriteString(FilledBetTableValue, BetTableStamp(path), 100);
        key.Flush();
    }
    reopen();
    EXPECT_TRUE(blank(2)) << "not searched";
    dm.reset();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();
    reopen();
    EXPECT_FALSE(blank(2)) << "searched after the change";

    // A bet left blank (no date) keeps the next openings searching.
    dm.reset();
    addBlankBet(3, QDate());
    reopen();
    EXPECT_TRUE(blank(3));
    dm.reset();
    EXPECT_EQ(noted(), std::nullopt);
}

// --- the row-change events ---

TEST_F(DataMTest, PositionLabelsFollowTheCurrentRow)
{
    FakeWindow w;
    dm->Window = &w;
    dm->OpenDrawTable();
    dm->OpenBetTable();
    w.page = 0;
    dm->DataSource1DataChange();
    EXPECT_EQ(w.drawLabel, "-"); // an empty draw table
    for (int d = 1; d <= 3; ++d) {
        dm->Data.Append();
        dm->Data.FieldByName("Datum").SetAsDate(QDate(2000, 1, d));
        dm->Data.Post();
    }
    w.drawCount = 3;
    dm->Data.SetIndexName("DatumOk");
    dm->Data.First(); // the newest draw is the third from the oldest
    EXPECT_EQ(w.drawLabel, "3");
    dm->Data.Last();
    EXPECT_EQ(w.drawLabel, "1");

    w.page = 1;
    dm->DSazkyDataChange();
    EXPECT_EQ(w.betLabel, "");
    EXPECT_FALSE(w.button.has_value());
    for (const char* sance : { "N", "A" }) {
        dm->Sazky.Append();
        dm->Sazky.FieldByName("Jmeno").SetAsString("Adam");
        dm->Sazky.FieldByName("Cislo").SetAsInteger(dm->Sazky.RecordCount() + 1);
        dm->Sazky.FieldByName("Sance").SetAsString(sance);
        dm->Sazky.Post();
    }
    w.betBase = 0;
    dm->Sazky.Last();
    EXPECT_EQ(w.betLabel, "Pozice: 2");
    EXPECT_EQ(w.button, true);
    dm->Sazky.First();
    EXPECT_EQ(w.button, false);
    w.drawLabel = "?";
    dm->Data.First(); // the Data tab is not active: its label is left alone
    EXPECT_EQ(w.drawLabel, "?");
}

} // namespace
