/*
 * Tests for lottery systems stored as table records: each system's codes are written into the
 * record's fields, read back, checked for bad values, listed and found by name, expanded into the
 * player's numbers and replayed against generated draws. The anonymous helpers create and open a
 * new table file for a game, build random systems, append named records and make random draw
 * lists. Each replay test compares the fast routine with a plain loop over every column and draw,
 * so a disagreement shows the day and case that differ.
 */
#include "common/StoredSystem.h"

#include "common/GameTables.h"
#include "support/TestSupport.h"

#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

namespace
{
// Makes a new table file with the game's layout and returns it opened on that file. Sportka uses
// SRoz.db and St10 uses Roz.db; 5 ze 40 always uses ZRoz.db, so its local path value is not used.
std::unique_ptr<TTable> systemTable(GameId g)
{
    const TableLayout& layout = g == GameId::St10 ? St10SystemTableLayout() : SportkaSystemTableLayout();
    const QString path = ProgramFile(g == GameId::St10 ? QStringLiteral("Roz.db") : QStringLiteral("SRoz.db"));
    if (g == GameId::Ze40) {
        // 5 ze 40: the Sportka layout without the sixth row is enough for the codec.
        TableLayout l = layout;
        // Erase-remove: every field whose name starts with PoleF leaves the copied layout, and the
        // shared layout stays unchanged.
        l.fields.erase(std::remove_if(l.fields.begin(), l.fields.end(),
                           [](const FieldDef& f) { return f.name.startsWith(QLatin1String("PoleF")); }),
            l.fields.end());
        CreateTableFile(ProgramFile(QStringLiteral("ZRoz.db")), l);
    } else {
        CreateTableFile(path, layout);
    }
    auto t = std::make_unique<TTable>();
    t->SetTableName(g == GameId::Ze40 ? ProgramFile(QStringLiteral("ZRoz.db")) : path);
    t->Open();
    return t;
}

// A system of distinct codes per column, bankers 1..bankers at the leading positions.
SystemCodes randomSystem(std::mt19937& rng, int columns, int numbers, int positions, int bankers)
{
    // Positions below the banker count hold codes 1..bankers in every column, and the rest are
    // drawn from the other codes. Example: numbers 12 and bankers 2 give a pool of codes 3..12.
    // Positions must not exceed numbers, or a column would read past the pool.
    SystemCodes s { columns, numbers, positions, bankers, {} };
    std::vector<uint8_t> free(size_t(numbers - bankers));
    std::iota(free.begin(), free.end(), uint8_t(bankers + 1));
    for (int c = 0; c < columns; ++c) {
        // Reshuffling for each column gives every column a new pick from the pool, with no code
        // repeated inside a column.
        std::shuffle(free.begin(), free.end(), rng);
        // Zero-initialised, so every slot at or past positions stays 0.
        SystemRow r {};
        for (int p = 0; p < positions; ++p)
            r[size_t(p)] = p < bankers ? uint8_t(p + 1) : free[size_t(p - bankers)];
        s.codes.push_back(r);
    }
    return s;
}

void append(TTable& t, GameId g, const QString& name, const SystemCodes& s)
{
    t.Append();
    // Every test record gets the same note text, including a CRLF line break.
    StoreSystemRecord(g, t, name, QStringLiteral("záruka\r\n3 ze 4"), s);
    t.Post();
}

DrawList randomDraws(std::mt19937& rng, GameId g, int count)
{
    DrawList out(static_cast<size_t>(count));
    const int n = Game(g).maxNumber;
    std::vector<uint8_t> all(static_cast<size_t>(n));
    std::iota(all.begin(), all.end(), uint8_t(1));
    for (int i = 0; i < count; ++i) {
        DrawRecord& d = out[size_t(i)];
        // The day number falls by one for each later record, so the list starts with the highest
        // day number.
        d.datum = 45000 - i;
        if (g == GameId::Sportka) {
            // Sportka has two draws per day, each of seven numbers in c[0..6] and c[7..13]. The
            // replay tests read the seventh number as the additional one.
            for (int k = 0; k < 2; ++k) {
                std::shuffle(all.begin(), all.end(), rng);
                for (int j = 0; j < 7; ++j)
                    d.c[size_t(7 * k + j)] = all[size_t(j)];
            }
            // Days 3, 10, 17, ... get draw II zeroed, so the replay code has to skip an empty
            // second draw.
            if (i % 7 == 3) // a draw day without draw II
                std::fill(d.c.begin() + 7, d.c.begin() + 14, uint8_t(0));
        } else {
            std::shuffle(all.begin(), all.end(), rng);
            // St10 takes 20 numbers, so the game's maxNumber must be at least 20.
            const int drawn = g == GameId::Ze40 ? 5 : 20;
            std::copy(all.begin(), all.begin() + drawn, d.c.begin());
        }
    }
    return out;
}
} // namespace

TEST(StoredSystemCodec, RoundTripAndFieldLayout)
{
    // Fields are named by a letter for the position and a digit for the part. Each column adds two
    // digits to its position's field, so position 1 of the columns {1,2}, {1,3}, {2,3} gives
    // "01"+"01"+"02".
    auto t = systemTable(GameId::St10);
    // The three columns {1, 2}, {1, 3}, {2, 3} over three numbers.
    SystemCodes small { 3, 3, 2, 0, { { 1, 2 }, { 1, 3 }, { 2, 3 } } };
    append(*t, GameId::St10, "Malý", small);
    EXPECT_EQ(t->FieldByName("PoleA1").AsString(), "010102");
    EXPECT_EQ(t->FieldByName("PoleB1").AsString(), "020303");
    // The second part of a used position is an empty string, while fields of positions past PcS
    // stay null.
    EXPECT_EQ(t->FieldByName("PoleA2").AsString(), "");
    EXPECT_TRUE(t->FieldByName("PoleC1").IsNull());
    EXPECT_TRUE(t->FieldByName("Typ").IsNull());

    struct Case {
        int columns, numbers, positions, bankers;
        // A part takes at most 127 columns of two digits, which is 254 characters. For example,
        // 300 columns give 127 + 127 + 46, so the lengths are 254, 254 and 92. Four parts of 127
        // columns give the limit of 508 columns.
        std::array<int, 4> partLengths; // of PoleA1..PoleA4
    } cases[] = {
        { 1, 1, 1, 0, { 2, 0, 0, 0 } },
        { 127, 12, 6, 0, { 254, 0, 0, 0 } },
        { 128, 12, 6, 2, { 254, 2, 0, 0 } },
        { 300, 40, 10, 3, { 254, 254, 92, 0 } },
        { 508, 80, 10, 9, { 254, 254, 254, 254 } },
    };
    // A fixed seed keeps the random systems, and any failure, the same from run to run.
    std::mt19937 rng(7);
    for (const Case& c : cases) {
        const SystemCodes s = randomSystem(rng, c.columns, c.numbers, c.positions, c.bankers);
        // The names S1, S127, S128, S300 and S508 differ, so FindStoredSystem picks this case's
        // record.
        const QString name = QStringLiteral("S%1").arg(c.columns);
        append(*t, GameId::St10, name, s);
        for (int part = 1; part <= 4; ++part)
            EXPECT_EQ(t->FieldByName(SystemCodeField(1, part)).AsString().size(), c.partLengths[size_t(part - 1)])
                << c.columns << " part " << part;
        // The record is found again by name before it is read, so the decoder works on the stored
        // fields rather than on the writer's buffer.
        ASSERT_TRUE(GotoStoredSystem(*t, FindStoredSystem(*t, name)));
        const SystemCodes back = ReadSystemRecord(GameId::St10, *t);
        EXPECT_EQ(back.columns, c.columns);
        EXPECT_EQ(back.numbers, c.numbers);
        EXPECT_EQ(back.positions, c.positions);
        EXPECT_EQ(back.bankers, c.bankers);
        EXPECT_EQ(back.codes, s.codes) << c.columns;
    }

    // Sportka and 5 ze 40 records keep six and five positions and no PcS; every position's four
    // parts are cut at 127 columns, and the letters past the positions stay null.
    struct LottoCase {
        int columns;
        std::array<int, 4> partLengths;
    } lottoCases[] = {
        { 127, { 254, 0, 0, 0 } },
        { 128, { 254, 2, 0, 0 } },
        { 200, { 254, 146, 0, 0 } },
        { 508, { 254, 254, 254, 254 } },
    };
    for (GameId g : { GameId::Sportka, GameId::Ze40 }) {
        auto gt = systemTable(g);
        const int positions = MaxSystemPositions(g);
        for (const LottoCase& c : lottoCases) {
            // The bankers are positions - 1, so each column takes only one code from the pool.
            const SystemCodes s = randomSystem(rng, c.columns, Game(g).maxNumber, positions, positions - 1);
            const QString name = QStringLiteral("Hra %1").arg(c.columns);
            append(*gt, g, name, s);
            EXPECT_EQ(gt->FindField("PcS"), nullptr);
            for (int p = 1; p <= positions; ++p)
                for (int part = 1; part <= 4; ++part) {
                    const QString text = gt->FieldByName(SystemCodeField(p, part)).AsString();
                    EXPECT_EQ(text.size(), c.partLengths[size_t(part - 1)]) << c.columns << " " << p << " " << part;
                    // The column that begins a part: its code at the part's start.
                    if (!text.isEmpty()) {
                        // Part k starts at column (k-1)*127. For example, part 2 of a position
                        // opens with the two digits of column 127's code there.
                        EXPECT_EQ(text.left(2).toInt(), s.codes[size_t((part - 1) * 127)][size_t(p - 1)]);
                    }
                }
            // The layout has no field past the game's positions, so a stored record cannot hold
            // codes there.
            EXPECT_EQ(gt->FindField(SystemCodeField(positions + 1, 1)), nullptr);
            ASSERT_TRUE(GotoStoredSystem(*gt, FindStoredSystem(*gt, name)));
            const SystemCodes back = ReadSystemRecord(g, *gt);
            EXPECT_EQ(back.columns, c.columns);
            EXPECT_EQ(back.positions, positions);
            EXPECT_EQ(back.bankers, positions - 1);
            EXPECT_EQ(back.codes, s.codes) << c.columns;
        }
    }
}

// The base record holds 2 columns over 11 numbers, with PoleA1 "0103" and PoleB1 "0211". Each case
// changes one field. For example, PoleB1 "0102" makes column 1 read {1,1}, which is a repeated
// code. PcT 2 is not below PcS 2.
TEST(StoredSystemCodec, RefusesBadRecordsWithAMessage)
{
    struct Case {
        const char* what;
        const char* field;
        QVariant value;
        const char* reason;
    } cases[] = {
        { "code above Pc", "PoleB1", QStringLiteral("0212"), "kód mimo čísla rozpisu ve sloupci 2" },
        { "code 0", "PoleA1", QStringLiteral("0001"), "kód mimo čísla rozpisu ve sloupci 1" },
        { "count past the record", "Sazenek", 3, "chybí kódy ve sloupcích od 3" },
        { "columns past the limit", "Sazenek", 509, "chybný počet sázenek" },
        { "no columns", "Sazenek", 0, "chybný počet sázenek" },
        { "not two digits", "PoleA1", QStringLiteral("0 01"), "chybný kód ve sloupci 1" },
        { "letters", "PoleB1", QStringLiteral("0x02"), "chybný kód ve sloupci 1" },
        { "repeated code", "PoleB1", QStringLiteral("0102"), "opakovaný kód ve sloupci 1" },
        { "bankers not below PcS", "PcT", 2, "chybný počet tutovek" },
        { "positions past ten", "PcS", 11, "chybný počet čísel ve sloupci" },
        { "numbers past 80", "Pc", 81, "chybný počet čísel" },
        { "numbers below the positions", "Pc", 1, "chybný počet čísel" },
    };
    for (const Case& c : cases) {
        // Each case works on its own newly created file, which is closed and removed afterwards.
        auto t = systemTable(GameId::St10);
        append(*t, GameId::St10, "Rozpis", SystemCodes { 2, 11, 2, 0, { { 1, 2 }, { 3, 11 } } });
        t->Edit();
        t->FieldByName(c.field).SetValue(c.value);
        t->Post();
        try {
            ReadSystemRecord(GameId::St10, *t);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const SystemRecordError& e) {
            // The expected message comes from BadSystemRecordText, built from the record name and
            // the case's reason.
            EXPECT_EQ(e.text(), BadSystemRecordText("Rozpis", QString::fromUtf8(c.reason))) << c.what;
        }
        t->Close();
        QFile::remove(t->TableName());
    }
    // A part longer than 127 codes (possible in files that do not come from a table).
    QString why;
    // This lambda stands in for the field reader. Sazenek and Pc are 6. Each PoleX1 holds six
    // copies of its letter's code (PoleA1 "010101010101", PoleB1 "020202020202", ...). PoleA2
    // holds 256 characters, which is 128 codes, one more than a part may hold.
    DecodeSystem(
        GameId::Sportka,
        [](const QString& f) -> QVariant {
            if (f == "Sazenek" || f == "Pc")
                return 6;
            if (f == "PoleA2")
                return QString(256, QLatin1Char('1'));
            return f.startsWith("Pole") && f.endsWith('1')
                ? QVariant(QStringLiteral("0%1").arg(f.at(4).unicode() - 'A' + 1).repeated(6))
                : QVariant();
        },
        &why);
    EXPECT_EQ(why, "chybné pole PoleA2");

    // The writer refuses what the reader would.
    auto t = systemTable(GameId::St10);
    t->Append();
    // Code 3 in a system over two numbers is out of range.
    EXPECT_THROW(
        StoreSystemRecord(GameId::St10, *t, "x", {}, SystemCodes { 1, 2, 2, 0, { { 1, 3 } } }), SystemRecordError);
    // A Sportka record must keep six positions, so five are refused.
    EXPECT_THROW(StoreSystemRecord(GameId::Sportka, *t, "x", {}, SystemCodes { 1, 6, 5, 0, { { 1, 2, 3, 4, 5 } } }),
        SystemRecordError);
    // Cancel drops the appended record that no successful store filled.
    t->Cancel();
}

TEST(StoredSystemCodec, ListChoosesTheRecordNotAPrefix)
{
    // The three names differ by case and by a trailing digit, so listing, sorting and exact lookup
    // are tested together.
    auto t = systemTable(GameId::St10);
    // "Rozpis 10" stands before "Rozpis 1" in the table; a prefix match would take it.
    append(*t, GameId::St10, "Rozpis 10", SystemCodes { 2, 3, 2, 0, { { 1, 2 }, { 2, 3 } } });
    append(*t, GameId::St10, "rozpis 1", SystemCodes { 1, 3, 3, 1, { { 1, 2, 3 } } });
    append(*t, GameId::St10, "Rozpis 1", SystemCodes { 1, 2, 1, 0, { { 2 } } });
    const auto list = ListStoredSystems(*t);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Rozpis 1");
    // Names equal apart from case are kept as separate entries, with the capital letter first. The
    // longer name follows both.
    EXPECT_EQ(list[1].name, "rozpis 1");
    EXPECT_EQ(list[2].name, "Rozpis 10");
    ASSERT_TRUE(GotoStoredSystem(*t, list[0].rowid));
    EXPECT_EQ(t->FieldByName("Nazev").AsString(), "Rozpis 1");
    // One position shows that the decoder reads the third appended record and not "Rozpis 10".
    EXPECT_EQ(ReadSystemRecord(GameId::St10, *t).positions, 1);
    EXPECT_EQ(FindStoredSystem(*t, "rozpis 1"), list[1].rowid);
    // Lookup needs the whole name, and 0 stands for no match.
    EXPECT_EQ(FindStoredSystem(*t, "Rozpis"), 0);
    t->Delete();
    // After Delete removes the current record, its rowid can no longer be reached.
    EXPECT_FALSE(GotoStoredSystem(*t, list[0].rowid));
}

TEST(StoredSystemCodec, ListIsInCzechOrder)
{
    auto t = systemTable(GameId::St10);
    for (const char* name : { "Tip", "Šance", "Novy", "Čtyřka", "Chata", "Cena", "Hora" })
        append(*t, GameId::St10, QString::fromUtf8(name), SystemCodes { 1, 2, 1, 0, { { 2 } } });
    QStringList names;
    for (const StoredSystemEntry& e : ListStoredSystems(*t))
        names << e.name;
    // Czech collation: Č sorts after C, the digraph Ch after H, and Š after S.
    EXPECT_EQ(names, (QStringList { "Cena", "Čtyřka", "Hora", "Chata", "Novy", "Šance", "Tip" }));
}

TEST(StoredSystemCodec, ExpandsCodesIntoTheNumbers)
{
    // Three columns over six numbers with one banker, applied to 7, 14, 21, 28, 35, 40.
    const SystemCodes s { 3, 6, 5, 1, { { 1, 2, 3, 4, 5 }, { 1, 2, 3, 4, 6 }, { 1, 2, 3, 5, 6 } } };
    const std::vector<uint8_t> numbers { 7, 14, 21, 28, 35, 40 };
    // Code k picks numbers[k-1]. For example, code 6 gives 40 and code 1, the banker, gives 7 in
    // every column.
    const auto cols = ExpandSystem(s, numbers);
    ASSERT_EQ(cols.size(), 3u);
    EXPECT_EQ(cols[0], (SystemRow { 7, 14, 21, 28, 35 }));
    EXPECT_EQ(cols[1], (SystemRow { 7, 14, 21, 28, 40 }));
    EXPECT_EQ(cols[2], (SystemRow { 7, 14, 21, 35, 40 }));
    // A code past the numbers given reads 0, never outside the list.
    EXPECT_EQ(ExpandSystem(s, std::span(numbers).first(4))[0], (SystemRow { 7, 14, 21, 28, 0 }));
}

TEST(StoredSystemReplay, St10MatchesTheLiteralLoop)
{
    std::mt19937 rng(11);
    const DrawList draws = randomDraws(rng, GameId::St10, 400);
    PrizeMatrix prizes {};
    for (auto& row : prizes)
        for (auto& v : row)
            v = int32_t(rng() % 4 == 0 ? rng() % 1000 : 0);
    // With positions 4, any column without a hit adds 2. The case {7,10,4,0} uses this entry.
    prizes[4][0] = 2; // a prize for no hit counts for every such column
    struct Case {
        int columns, numbers, positions, bankers;
    } cases[] = { { 1, 1, 1, 0 }, { 7, 10, 4, 0 }, { 40, 20, 10, 2 }, { 508, 80, 10, 9 }, { 300, 30, 6, 0 } };
    for (const Case& c : cases) {
        const SystemCodes s = randomSystem(rng, c.columns, c.numbers, c.positions, c.bankers);
        // The player's numbers are a random choice of distinct values from 1..80, as many as the
        // system has numbers.
        std::vector<uint8_t> player(80);
        std::iota(player.begin(), player.end(), uint8_t(1));
        std::shuffle(player.begin(), player.end(), rng);
        player.resize(size_t(c.numbers));
        const auto cols = ExpandSystem(s, player);
        const auto fast = ReplaySt10System(cols, c.positions, draws, prizes);
        ASSERT_EQ(fast.size(), draws.size());
        for (size_t j = 0; j < draws.size(); ++j) {
            // The plain loop: every drawn number against every position of every column.
            std::array<int, 81> hitCount {};
            int64_t multiple = 0;
            for (const SystemRow& col : cols) {
                int hits = 0;
                for (int d = 0; d < 20; ++d)
                    for (int r = 0; r < c.positions; ++r)
                        if (draws[j].c[size_t(d)] == col[size_t(r)]) {
                            ++hitCount[draws[j].c[size_t(d)]];
                            ++hits;
                        }
                // The prize row is chosen by the system's positions and the column by that
                // column's hits.
                multiple += prizes[size_t(c.positions)][size_t(hits)];
            }
            const int puc = int(std::count_if(hitCount.begin() + 1, hitCount.end(), [](int n) { return n > 0; }));
            ASSERT_EQ(fast[j].puc, puc) << c.columns << " draw " << j;
            ASSERT_EQ(fast[j].multiple, multiple) << c.columns << " draw " << j;
        }
    }
}

TEST(StoredSystemReplay, TiersMatchTheLiteralLoop)
{
    std::mt19937 rng(5);
    for (GameId g : { GameId::Sportka, GameId::Ze40 }) {
        const int positions = MaxSystemPositions(g);
        DrawList draws = randomDraws(rng, g, 300);
        // Twelve Sportka numbers or nine 5 ze 40 numbers are enough for 250 columns of distinct
        // codes.
        const int numbers = g == GameId::Sportka ? 12 : 9;
        const SystemCodes s = randomSystem(rng, 250, numbers, positions, 1);
        // The player's numbers are those of the first draw and a few more, so every tier occurs.
        std::vector<uint8_t> player;
        for (int i = 0; i < Game(g).maxNumber && int(player.size()) < numbers; ++i) {
            const uint8_t n = g == GameId::Sportka ? draws[0].c[size_t(i % 7)] : draws[0].c[size_t(i % 5)];
            // The first seven picks (Sportka) or five picks (5 ze 40) come from draw 0, and later
            // ones are random. Duplicates are skipped, so the list may come out short only if the
            // loop runs out.
            const uint8_t pick = i < (g == GameId::Sportka ? 7 : 5) ? n : uint8_t(1 + (rng() % Game(g).maxNumber));
            if (std::find(player.begin(), player.end(), pick) == player.end())
                player.push_back(pick);
        }
        const auto cols = ExpandSystem(s, player);
        const auto fast = ReplayTierSystem(g, cols, draws);
        ASSERT_EQ(fast.size(), draws.size());
        SystemTierCounts total {};
        for (size_t r = 0; r < draws.size(); ++r) {
            SystemTierCounts want {};
            for (const SystemRow& col : cols) {
                const int drawsPerDay = g == GameId::Sportka ? 2 : 1;
                for (int k = 0; k < drawsPerDay; ++k) {
                    int hits = 0;
                    bool plus = false;
                    // Only the main numbers of each draw are compared with the column. The check
                    // col != 0 keeps a zeroed draw II from matching.
                    for (int d = 0; d < positions; ++d)
                        for (int p = 0; p < positions; ++p)
                            if (draws[r].c[size_t(7 * k + d)] == col[size_t(p)] && col[size_t(p)] != 0)
                                ++hits;
                    for (int p = 0; p < positions && g == GameId::Sportka; ++p)
                        plus = plus || (draws[r].c[size_t(7 * k + 6)] == col[size_t(p)] && col[size_t(p)] != 0);
                    // Sportka tiers: index 0 is 6 hits, 1 is 5 plus the additional number, 2 is 5,
                    // 3 is 4 and 4 is 3. For 5 ze 40, 5 - hits gives index 0 for 5 hits, 1 for 4
                    // and 2 for 3.
                    if (g == GameId::Sportka) {
                        if (hits == 6)
                            ++want[0];
                        else if (hits == 5)
                            ++want[plus ? 1 : 2];
                        else if (hits == 4)
                            ++want[3];
                        else if (hits == 3)
                            ++want[4];
                    } else if (hits >= 3) {
                        ++want[size_t(5 - hits)];
                    }
                }
            }
            ASSERT_EQ(fast[r], want) << GameName(g).toStdString() << " day " << r;
            for (size_t t = 0; t < 5; ++t)
                total[t] += want[t];
        }
        // The lowest tier, index 4 for Sportka and index 2 for 5 ze 40, must occur at least once,
        // or the tier comparison would prove little.
        EXPECT_GT(total[g == GameId::Sportka ? 4 : 2], 0) << "the lowest tier occurs";
        // For 5 ze 40, tiers 3 and 4 must stay empty. For Sportka the loop has nothing to check.
        for (size_t t = (g == GameId::Sportka ? 5 : 3); t < 5; ++t)
            EXPECT_EQ(total[t], 0);
    }
}

TEST(StoredSystemReplay, ReturnIsCutToTwoDecimals)
{
    // The result matches the first value over the product of the other two, times 100. It is cut,
    // not rounded: 2 over 3 times 1 is 66.666..., which gives 66.66 and not 66.67.
    EXPECT_DOUBLE_EQ(SystemReturnPercent(1234, 30, 10), 411.33);
    EXPECT_DOUBLE_EQ(SystemReturnPercent(2, 3, 1), 66.66);
    EXPECT_EQ(SystemReturnPercent(0, 30, 10), 0);
    // A zero in the divisor gives 0 instead of dividing by zero.
    EXPECT_EQ(SystemReturnPercent(50, 0, 10), 0);
}
