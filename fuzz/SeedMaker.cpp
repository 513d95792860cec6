// Writes the first inputs of the fuzz targets into <folder>/<target>/, made by the program's own
// writers from a generated history, so that fuzzing starts from files the program really reads.
#include "FuzzSupport.h"
#include "TableLayouts.h"

#include "common/ClipboardFile.h"
#include "common/DbfExport.h"
#include "common/DrawCache.h"
#include "common/DrawImport.h"
#include "common/ExchangeFile.h"
#include "common/GameTables.h"
#include "common/NonWinningSearch.h"
#include "common/StatFiles.h"
#include "common/StoredSystem.h"
#include "common/SystemNumbers.h"
#include "common/TicketSearch.h"
#include "platform/Cp1250.h"
#include "platform/Dates.h"
#include "platform/Dbf.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "platform/Table.h"
#include "shell/charts/ChartData.h"
#include "shell/start/SInit.h"
#include "sportka/SStatViews.h"
#include "sportka/SStatistics.h"
#include "st10/DrawExport.h"
#include "st10/F_Global.h"
#include "st10/StakePlan.h"
#include "ze40/ZStatViews.h"
#include "ze40/ZStatistics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace
{
// The seed folder given as the first argument. Seed builds every output path from it, so main sets
// it before any seed function runs.
QString out;
// With a fixed seed the generator yields the same sequence on every run, so the seeds come out the
// same each time. Numbers and History both draw from this one generator, so the order of the calls
// in main decides which numbers each seed gets.
QRandomGenerator rng(1995);

// Writes one seed as <out>/<target>/<name>. mkpath also creates missing parent folders and does
// nothing when the folder already exists.
void Seed(const QString& target, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(out + QLatin1Char('/') + target);
    WriteFileAtomically(out + QLatin1Char('/') + target + QLatin1Char('/') + name, bytes);
}

// Copies a file the program's own writers produced into the seed folder, byte for byte.
void SeedFile(const QString& target, const QString& name, const QString& path)
{
    Seed(target, name, ReadWholeFile(path));
}

// count distinct numbers of 1..max, ascending.
std::vector<int> Numbers(int count, int max)
{
    // A partial Fisher–Yates shuffle over 1..max. Step i swaps position i with a random position
    // from i to max-1, because bounded(max - i) returns 0..max-i-1. After count steps the first
    // count entries are distinct numbers. count must not exceed max.
    std::vector<int> all(static_cast<size_t>(max));
    for (int i = 0; i < max; ++i)
        all[static_cast<size_t>(i)] = i + 1;
    for (int i = 0; i < count; ++i)
        std::swap(all[static_cast<size_t>(i)], all[static_cast<size_t>(i + rng.bounded(max - i))]);
    // Only the chosen prefix is kept and then sorted. For example, count 5 and max 40 give five
    // ascending numbers of 1..40.
    std::vector<int> n(all.begin(), all.begin() + count);
    std::sort(n.begin(), n.end());
    return n;
}

// The date of the newest generated draw. Every history counts back from it.
const QDate Newest(2026, 1, 11);

// A history of draws, newest first, as the draw cache of the game keeps it.
DrawList History(GameId g, int count)
{
    const DrawCacheLayout& layout = CacheLayout(g);
    DrawList draws;
    for (int i = 0; i < count; ++i) {
        DrawRecord d;
        // One draw a day: draw 0 falls on Newest, draw 1 on the day before, and so on.
        d.datum = DateToDays(Newest.addDays(-i));
        std::vector<int> n;
        if (g == GameId::Sportka) {
            for (int draw = 0; draw < 2; ++draw) {
                // Numbers returns the seven in ascending order. Moving a random one of them to the
                // end makes it the additional number, and sorting the first six restores their
                // order. When the pick is already the last number, the swap changes nothing.
                std::vector<int> seven = Numbers(7, 49);
                std::swap(seven[static_cast<size_t>(rng.bounded(7))], seven.back()); // the additional number
                std::sort(seven.begin(), seven.end() - 1);
                int sum = 0;
                // The sum covers only the six main numbers, not the additional one.
                for (int k = 0; k < 6; ++k)
                    sum += seven[static_cast<size_t>(k)];
                d.sum[static_cast<size_t>(draw)] = static_cast<int16_t>(sum);
                n.insert(n.end(), seven.begin(), seven.end());
            }
        } else {
            // The other games draw numberCount distinct numbers up to the game's maxNumber and
            // keep a single sum.
            n = Numbers(layout.numberCount, Game(g).maxNumber);
            int sum = 0;
            for (int v : n)
                sum += v;
            d.sum[0] = static_cast<int16_t>(sum);
        }
        for (size_t k = 0; k < n.size(); ++k)
            d.c[k] = static_cast<uint8_t>(n[k]);
        draws.push_back(d);
    }
    return draws;
}

// The first numberCount entries of the record. For Sportka these are all fourteen, additional
// numbers included.
std::vector<int> DrawNumbers(GameId g, const DrawRecord& d)
{
    return std::vector<int>(d.c.begin(), d.c.begin() + CacheLayout(g).numberCount);
}

void ClipboardSeeds()
{
    // One clipboard file per game, each named with that game's own extension.
    for (const auto& [game, name] :
        { std::pair { GameId::St10, "st10.ch1" }, { GameId::Sportka, "sportka.ch3" }, { GameId::Ze40, "ze40.ch2" } }) {
        const ClipboardShape& shape = ClipboardShapeOf(game);
        std::vector<ClipboardRecord> rows;
        for (int r = 0; r < 12; ++r) {
            // Fixed-count shapes get sum records with the shape's full number count. Odd rows get
            // an empty text and even rows a digit of r % 4, so r=0 gives '0', r=2 gives '2' and
            // r=4 gives '0' again.
            if (shape.fixedCount) {
                rows.push_back(MakeSumRecord(
                    Numbers(shape.numbers, shape.topNumber), r % 2 ? QString() : QString(QChar('0' + r % 4))));
                continue;
            }
            // Other shapes get 1 + r % 10 numbers, so rows 0..9 hold 1 to 10 numbers and rows 10
            // and 11 hold 1 and 2. The texts cycle through an amount, an empty text and a word.
            rows.push_back(MakeClipboardRecord(Numbers(1 + r % 10, shape.topNumber),
                r % 3 == 0       ? QStringLiteral("1 000 Kč")
                    : r % 3 == 1 ? QString()
                                 : QStringLiteral("Výhra")));
        }
        const QString path = ProgramFile(QString::fromLatin1(name));
        WriteClipboardFile(path, shape, rows);
        SeedFile(QStringLiteral("clipboard"), QString::fromLatin1(name), path);
    }
    // A file holding only the empty marker, so the reader also starts from that case.
    const QString empty = ProgramFile(QStringLiteral("empty.ch1"));
    WriteClipboardFile(empty, St10ClipboardShape, { EmptyClipboardMarker() });
    SeedFile(QStringLiteral("clipboard"), QStringLiteral("empty.ch1"), empty);
}

// Stake plans as the window saves them: a computed plan, and one with real wins entered.
void StakePlanSeeds()
{
    bool overflow = false;
    StakePlan plan = ComputeStakePlan(3, 45, 1.5L, 12, 20, &overflow);
    SaveStakePlan(ProgramFile(QStringLiteral("plan.kvs")), plan);
    SeedFile(QStringLiteral("stake_plan"), QStringLiteral("plan.kvs"), ProgramFile(QStringLiteral("plan.kvs")));
    // Enters a real win and a date on row 2 and recalculates the plan from that row, so the second
    // seed differs from the computed plan there.
    plan.rows[2].realWin = 900;
    plan.rows[2].date = Newest;
    RecalculatePlan(plan, 2);
    SaveStakePlan(ProgramFile(QStringLiteral("won.kvs")), plan);
    SeedFile(QStringLiteral("stake_plan"), QStringLiteral("won.kvs"), ProgramFile(QStringLiteral("won.kvs")));
}

// A system of game g: columns over numbers, each column the rows' codes shifted by the column.
ExchangeSystem System(GameId g, const QString& name, int columns, int numbers, int rows, int bankers)
{
    // Fields in this order: name, column count, a null Typ and the count of numbers. PcS is
    // written only for Šťastných 10. A guarantee text with CRLF and a Czech letter follows.
    ExchangeSystem s;
    s.fields = { { QStringLiteral("Nazev"), name }, { QStringLiteral("Sazenek"), columns },
        { QStringLiteral("Typ"), QVariant() }, { QStringLiteral("Pc"), numbers } };
    if (g == GameId::St10)
        s.fields.emplace_back(QStringLiteral("PcS"), rows);
    s.fields.emplace_back(QStringLiteral("PcT"), bankers);
    s.fields.emplace_back(QStringLiteral("Zaruka"), QStringLiteral("3 ze 4\r\nřádek"));
    // For each row, the columns are split into blocks of 127. Each block becomes a field Pole<row
    // letter><block number> holding two-digit codes (r + j) % numbers + 1. For example, 200
    // columns give PoleA1 (columns 0..126) and PoleA2 (127..199), and with 8 numbers row 0 starts
    // "01020304".
    for (int r = 0; r < rows; ++r)
        for (int b = 0; b * 127 < columns; ++b) {
            QString codes;
            for (int j = b * 127; j < std::min(columns, (b + 1) * 127); ++j)
                codes += QStringLiteral("%1").arg((r + j) % numbers + 1, 2, 10, QLatin1Char('0'));
            s.fields.emplace_back(QStringLiteral("Pole%1%2").arg(QChar('A' + r)).arg(b + 1), codes);
        }
    return s;
}

void ExchangeSeeds()
{
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        // Five rows for Šťastných 10 and 5 ze 40, six for Sportka.
        const int rows = g == GameId::St10 ? 5 : g == GameId::Sportka ? 6 : 5;
        // Each game's file holds two systems: 4 columns over 8 numbers with no banker, and 9
        // columns over 10 numbers with one banker.
        const std::vector<ExchangeSystem> systems { System(g, QStringLiteral("Rozpis 1"), 4, 8, rows, 0),
            System(g, QStringLiteral("Zkrácený ř. 2"), 9, 10, rows, 1) };
        const QString path = ProgramFile(QStringLiteral("seed") + ExchangeExtension(g));
        WriteExchangeFile(path, g, systems);
        SeedFile(QStringLiteral("exchange"), QStringLiteral("seed") + ExchangeExtension(g), path);
    }
}

QString OwnExportLine(GameId g, const DrawRecord& d)
{
    const QDate date = DaysToDate(d.datum);
    QStringList n;
    for (int v : DrawNumbers(g, d))
        n << QString::number(v);
    if (g == GameId::St10)
        return DrawExportLine(date, n, QString::number(d.sum[0]));
    // Sportka and 5 ze 40 keep the same columns with their sums widened and the week after them.
    QString line = FormatDate(date);
    for (int i = 0; i < n.size(); ++i) {
        line += QStringLiteral(" %1").arg(n[i], 2);
        if (g == GameId::Sportka && (i == 6 || i == 13))
            line += QStringLiteral(" %1").arg(d.sum[i == 6 ? 0 : 1], 5);
    }
    if (g == GameId::Ze40)
        line += QStringLiteral(" %1").arg(d.sum[0], 5);
    // Every line ends with the ISO week number of the draw's date.
    return line + QStringLiteral(" %1").arg(date.weekNumber(), 2);
}

// The operator's history: date;year;week;weekday;numbers in drawn order.
QString OperatorLine(GameId g, const DrawRecord& d)
{
    const QDate date = DaysToDate(d.datum);
    // The date has no leading zeros, as in "11. 1. 2026". The week is zero-padded to two digits,
    // and the weekday is Qt's 1 (Monday) to 7 (Sunday).
    QStringList f { QStringLiteral("%1. %2. %3").arg(date.day()).arg(date.month()).arg(date.year()),
        QString::number(date.year()), QStringLiteral("%1").arg(date.weekNumber(), 2, 10, QLatin1Char('0')),
        QString::number(date.dayOfWeek()) };
    for (int v : DrawNumbers(g, d))
        f << QString::number(v);
    return f.join(QLatin1Char(';'));
}

void DrawImportSeeds()
{
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        // Eight draws per game, so each seed stays short.
        const DrawList draws = History(g, 8);
        const QString tag = QString::fromLatin1(g == GameId::St10 ? "st10" : g == GameId::Sportka ? "sportka" : "ze40");
        QStringList own { DrawExportHeader(g) }, op;
        QString header = QStringLiteral("datum;rok;tyden;den");
        for (int i = 1; i <= CacheLayout(g).numberCount; ++i)
            header += QStringLiteral(";%1. cislo").arg(i);
        // The operator header ends with a separator, one column more than the rows have.
        op << header + QLatin1Char(';');
        for (const DrawRecord& d : draws) {
            own << OwnExportLine(g, d);
            op << OperatorLine(g, d);
        }
        // The own export is UTF-8 with CRLF after every line. The operator file is CP1250 with no
        // CRLF after its last line.
        Seed(QStringLiteral("draw_text"), tag + QStringLiteral("-export.txt"),
            (own.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        Seed(QStringLiteral("draw_text"), tag + QStringLiteral("-operator-1250.csv"),
            EncodeCp1250(op.join(QStringLiteral("\r\n"))));

        // dBase: the draw export of Šťastných 10 through its own writer, the others with their layout.
        const QString path = ProgramFile(tag + QStringLiteral(".dbf"));
        if (g == GameId::St10) {
            TTable scratch;
            // The export table is created by the program's writer. Each row gets the date, C1..C20
            // and Suma, and Post stores it.
            if (!CreateDrawDbf(scratch, path, GameId::St10))
                FuzzFailure("draw export not created");
            for (const DrawRecord& d : draws) {
                scratch.Append();
                scratch.FieldByName(QStringLiteral("Datum")).SetAsDate(DaysToDate(d.datum));
                for (int i = 0; i < 20; ++i)
                    scratch.FieldByName(QStringLiteral("C%1").arg(i + 1)).SetValue(d.c[static_cast<size_t>(i)]);
                scratch.FieldByName(QStringLiteral("Suma")).SetValue(d.sum[0]);
                scratch.Post();
            }
            scratch.Close();
        } else {
            DbfData dbf;
            // The layout is Datum, the numbers C1..Cn, one sum (Suma) or two (Sum1, Sum2) for
            // Sportka, and Tyden. Each row below fills its values in this same order.
            dbf.fields.push_back({ QStringLiteral("Datum"), 'D', 8, 0 });
            const int count = CacheLayout(g).numberCount;
            for (int i = 1; i <= count; ++i)
                dbf.fields.push_back({ QStringLiteral("C%1").arg(i), 'N', 2, 0 });
            for (const char* s : g == GameId::Sportka ? std::vector { "Sum1", "Sum2" } : std::vector { "Suma" })
                dbf.fields.push_back({ QString::fromLatin1(s), 'N', 4, 0 });
            dbf.fields.push_back({ QStringLiteral("Tyden"), 'N', 2, 0 });
            for (const DrawRecord& d : draws) {
                std::vector<QVariant> row { DaysToDate(d.datum) };
                for (int v : DrawNumbers(g, d))
                    row.emplace_back(v);
                row.emplace_back(d.sum[0]);
                if (g == GameId::Sportka)
                    row.emplace_back(d.sum[1]);
                row.emplace_back(DaysToDate(d.datum).weekNumber());
                dbf.rows.push_back(row);
            }
            WriteDbf(path, dbf);
        }
        SeedFile(QStringLiteral("draw_dbf"), tag + QStringLiteral(".dbf"), path);
    }
}

// The same Czech sentence in UTF-8, UTF-8 with a byte order mark and CP1250. The shipped list is
// seeded both as shipped and re-encoded to CP1250 after decoding.
void TextSeeds(const QString& shippedList)
{
    const QString czech
        = QStringLiteral("Šťastných 10, Sportka a 5 ze 40: příliš žluťoučký kůň úpěl ďábelské ódy.\r\n");
    Seed(QStringLiteral("text"), QStringLiteral("utf8.txt"), czech.toUtf8());
    Seed(QStringLiteral("text"), QStringLiteral("utf8-bom.txt"), QByteArray("\xEF\xBB\xBF") + czech.toUtf8());
    Seed(QStringLiteral("text"), QStringLiteral("cp1250.txt"), EncodeCp1250(czech));
    SeedFile(QStringLiteral("spravce"), QStringLiteral("Spravce.txt"), shippedList);
    Seed(QStringLiteral("spravce"), QStringLiteral("Spravce-1250.txt"),
        EncodeCp1250(DecodeTextFile(ReadWholeFile(shippedList))));
}

// Filter texts as the program and its users write them.
void FilterSeeds()
{
    // Dates with and without leading zeros, not, parentheses, a doubled quote inside a string,
    // double-quoted text, and both <> and != forms.
    const QStringList texts { QStringLiteral("Datum >=02.01.1995 and Datum <=31.12.1996"),
        QStringLiteral("Datum >=2.1.2024 and Datum <=11.1.2026"), QStringLiteral("(not Projeto) and (Jmeno = 'Novák')"),
        QStringLiteral("Jmeno = 'O''Brien' or Jmeno = \"Dvořák\""), QStringLiteral("Typ=2"),
        QStringLiteral("Suma > 800 and (C1 <> 1 or C20 != 80)"), QStringLiteral("Tisk = 'N'") };
    for (int i = 0; i < texts.size(); ++i)
        Seed(QStringLiteral("table_filter"), QStringLiteral("filter%1.txt").arg(i + 1), texts[i].toUtf8());
}

// Registered as the open game in RegistrySeeds. Its overrides return null windows, a fixed page
// index and no status bar.
class SeedGame : public GameWindow
{
public:
    QWidget* Window() override { return nullptr; }
    int PageIndex() const override { return 2; }
    void ApplyMarkColours() override { }
    TStatusBar* GameStatusBar() override { return nullptr; }
};

// The registry file as a game's close leaves it, one file a game: the program's key and that
// game's. Small seeds keep the inputs short; the target opens the other games' keys itself.
void RegistrySeeds()
{
    // Kept so that the registry path can be restored once every game has its own file.
    const QByteArray shared = qgetenv("KVELOR_REGISTRY");
    SeedGame game;
    for (int g = 1; g <= 3; ++g) {
        // Each game writes to its own file, named with the shared path plus "-1", "-2" or "-3".
        qputenv("KVELOR_REGISTRY", shared + "-" + QByteArray::number(g));
        // Only game g's slot is open, so the settings see just that game.
        for (int o = 1; o <= 3; ++o)
            OpenGameWindows[o] = o == g ? &game : nullptr;
        {
            TSInit s;
            LoadSettings(&s);
            s.D1 = QStringLiteral("01.01.2025");
            s.D2 = QStringLiteral("11.01.2026");
            // Changed values, so the seed holds more than the defaults.
            s.Dni = 376;
            s.Schranka = 5000;
            s.Posledni = QStringLiteral("Standardní nastavení");
            s.Od[3] = s.D1;
            s.Do[3] = s.D2;
            s.Pomer[2] = 7;
            s.Panel = 2;
        }
        // A second close writes the markers of a game started before.
        {
            // The first block's s has ended by now, so its close comes before this load and this
            // second close.
            TSInit s;
            LoadSettings(&s);
        }
        SeedFile(QStringLiteral("registry"), QStringLiteral("registry-%1.ini").arg(g), RegistryFile());
    }
    // All slots are cleared again so that later seeds see no open game.
    for (int g = 1; g <= 3; ++g)
        OpenGameWindows[g] = nullptr;
    qputenv("KVELOR_REGISTRY", shared);
}

// The statistics of a history through the engine, as the Statistika tab reads them back.
void StatisticsSeeds()
{
    // A local settings object made current through the Settings pointer. The date range is wide
    // enough that every generated draw falls inside it.
    TSInit settings;
    settings.D1 = QStringLiteral("01.01.1900");
    settings.D2 = QStringLiteral("31.12.9999");
    settings.VypC = 30;
    settings.VypN = 45;
    settings.VypR = 25;
    Settings = &settings;
    const DrawList draws = History(GameId::St10, 40);
    WriteDrawCache(ProgramFile(DrawDataFile), draws, St10CacheLayout);
    settings.Dni = static_cast<int32_t>(draws.size());
    for (const uint8_t mode : { gaNumbers, gaPairs, gaTriples, gaSums, gaRepeats }) {
        // Each computation starts with Zmena at 0, whatever an earlier call left there.
        settings.Zmena = 0;
        if (ComputeGlobalAnalysis(mode, NoProgress(), mode == gaPairs) != StatOutcome::Done)
            FuzzFailure("statistics not computed");
    }
    for (const int size : { 5, 16 }) {
        settings.Zmena = 0;
        ComputeAreaOccurrence(size);
    }
    // Settings is cleared while the files are only read back, and set again before the Sportka
    // computations.
    Settings = nullptr;
    // Byte 0 picks the file, bytes 1-2 give the class text's length; the binary file is cut to a
    // size a fuzzer works with.
    auto put = [](const QString& name, uint8_t which, const QString& classFile, const QString& binaryFile) {
        const QByteArray classes = classFile.isEmpty() ? QByteArray() : ReadWholeFile(ProgramFile(classFile));
        const QByteArray binary = ReadWholeFile(ProgramFile(binaryFile)).left(3000);
        QByteArray seed;
        seed.append(static_cast<char>(which));
        seed.append(static_cast<char>(classes.size() & 0xFF));
        seed.append(static_cast<char>(classes.size() >> 8));
        Seed(QStringLiteral("stat_files"), name, seed + classes + binary);
    };
    put(QStringLiteral("numbers"), 0, {}, NumberStatsFile);
    put(QStringLiteral("pairs"), 1, PairClassesFile, PairStatsFile);
    put(QStringLiteral("triples"), 2, TripleClassesFile, TripleStatsFile);
    put(QStringLiteral("zones"), 4, {}, ZoneStatsFile);
    put(QStringLiteral("sums"), 5, SumClassesFile, SumStatsFile);
    put(QStringLiteral("repeats"), 6, RepeatClassesFile, RepeatStatsFile);

    // Sportka's engine: the single numbers the gap chart reads, and the weekday and area files it
    // merges into.
    const DrawList days = History(GameId::Sportka, 30);
    // Sportka reads its own draw cache, count and date range, so these are set separately from
    // Šťastných 10's.
    WriteDrawCache(ProgramFile(QString::fromLatin1(Game(GameId::Sportka).drawCache)), days, SportkaCacheLayout);
    settings.D1S = settings.D1;
    settings.D2S = settings.D2;
    settings.DniS = static_cast<int32_t>(days.size());
    Settings = &settings;
    for (const uint8_t mode : { gsNumbers, gsSundayI, gsWednesdayII }) {
        settings.ZmenaS = 0;
        if (ComputeGlobalAnalysisS(mode) != StatOutcome::Done)
            FuzzFailure("Sportka statistics not computed");
    }
    settings.ZmenaS = 0;
    ComputeAreaOccurrenceS(5);
    Settings = nullptr;
    put(QStringLiteral("sportka-weekdays"), 8, {}, WeekdayStatsFileS);
    put(QStringLiteral("sportka-areas"), 8, {}, AreaStatsFileS);
    put(QStringLiteral("sportka-numbers"), 25, {}, NumberStatsFileS);

    // Draw caches: byte 0 picks the game, byte 1 a number and a chart scale.
    for (const auto& [game, which, count] :
        { std::tuple { GameId::St10, 0, 40 }, { GameId::Sportka, 1, 30 }, { GameId::Ze40, 2, 60 } }) {
        QByteArray seed;
        seed.append(static_cast<char>(which));
        seed.append(static_cast<char>(7));
        Seed(QStringLiteral("draw_cache"), QString::fromLatin1(Game(game).drawCache),
            seed + EncodeDrawCache(History(game, count), CacheLayout(game)));
    }
}
// The ticket lists of the longest-non-winning searches as their windows save them: byte 0 picks
// the game. A list of the best tickets with empty slots after them, and 5 ze 40's result.
void TicketSeeds()
{
    // Twelve slots, of which only the first nine get six numbers of 1..49 and values 40, 37, ...
    // 16. The last three stay default as the empty slots.
    std::vector<TicketSlot> best(12);
    for (int i = 0; i < 9; ++i) {
        const std::vector<int> n = Numbers(6, 49);
        for (int k = 0; k < 6; ++k)
            best[size_t(i)].numbers[size_t(k)] = uint8_t(n[size_t(k)]);
        best[size_t(i)].value = 40 - i * 3;
    }
    // Byte 0 is 0 for this list and 1 for the 5 ze 40 list below.
    Seed(QStringLiteral("tickets"), QStringLiteral("Sazenky.dat"), QByteArray(1, '\0') + EncodeTicketList(best, 6));
    std::vector<NonWinningTicket> tickets;
    for (int i = 0; i < 10; ++i) {
        NonWinningTicket t;
        const std::vector<int> n = Numbers(5, 40);
        std::copy(n.begin(), n.end(), t.n.begin());
        // nepadlo counts down from 30 to 21 over the ten tickets.
        t.nepadlo = 30 - i;
        tickets.push_back(t);
    }
    Seed(QStringLiteral("tickets"), QStringLiteral("SazenkyZ.dat"),
        QByteArray(1, '\1') + EncodeNonWinningTickets(tickets, Ze40PerDraw));
}

// Stored system records of every game as the codec stores them: byte 0 picks the game, then the
// fields one a line (Nazev, Sazenek, Pc, PcS, PcT, the code fields of every position).
void StoredSystemSeeds()
{
    for (const GameId g : { GameId::St10, GameId::Sportka, GameId::Ze40 }) {
        // Five rows where the game allows ten positions, otherwise the game's own maximum.
        const int rows = MaxSystemPositions(g) == 10 ? 5 : MaxSystemPositions(g);
        // Two shapes per game. The one with 200 columns needs two code fields per row, since each
        // field holds at most 127 codes.
        for (const auto& [columns, numbers, bankers] : { std::tuple { 4, 8, 0 }, { 200, 12, 1 } }) {
            const ExchangeSystem record = System(g, QStringLiteral("Rozpis"), columns, numbers, rows, bankers);
            QString why;
            // The record is decoded the way a stored row would be, with each field looked up by
            // name. A refusal aborts, because the seed would then not be a file the codec accepts.
            const SystemCodes codes = DecodeSystem(
                g, [&record](const QString& f) { return record.value(f); }, &why);
            if (!why.isEmpty())
                FuzzFailure("seed system refused");
            const auto fields = EncodeSystem(g, codes);
            // Name, columns, numbers, positions (blank except for Šťastných 10) and bankers.
            QStringList lines { QStringLiteral("Rozpis"), QString::number(codes.columns),
                QString::number(codes.numbers), g == GameId::St10 ? QString::number(codes.positions) : QString(),
                QString::number(codes.bankers) };
            // A line for every position and part, empty when the encoder produced no such field.
            // The line count therefore depends only on the game.
            for (int p = 1; p <= MaxSystemPositions(g); ++p)
                for (int part = 1; part <= StoredSystemParts; ++part) {
                    QString text;
                    for (const auto& [name, value] : fields)
                        if (name == SystemCodeField(p, part))
                            text = value.toString();
                    lines << text;
                }
            Seed(QStringLiteral("stored_system"), QStringLiteral("%1-%2.txt").arg(int(g)).arg(columns),
                QByteArray(1, char(int(g))) + lines.join(QLatin1Char('\n')).toUtf8());
        }
    }
}

// Saved number sets of every caller as the systems windows save them: byte 0 picks the caller,
// then C1..C80 of the stored row, two bytes each (-32768 blank).
void SavedSetSeeds()
{
    TTable sets;
    OpenGameTable(sets, SavedSystemTableLayout());
    for (const auto& [caller, count, top] :
        { std::tuple { SavedSetsCaller::R100, 49, 49 }, { SavedSetsCaller::SDRozpis, 10, 49 },
            { SavedSetsCaller::ZDRozpis, 7, 40 }, { SavedSetsCaller::MDSRozpis, 12, 80 } }) {
        std::vector<uint8_t> numbers;
        for (const int n : Numbers(count, top))
            numbers.push_back(uint8_t(n));
        std::swap(numbers.front(), numbers.back()); // as typed, not sorted
        const QString name = QStringLiteral("Sada %1").arg(int(caller));
        AppendNumberSet(sets, name, SavedSetType(caller), 0, count, 7, numbers);
        // Locate makes the stored row current, so the fields read below are that row's.
        if (!sets.Locate(QStringLiteral("Nazev"), QVariantList { name }))
            FuzzFailure("saved set not stored");
        QByteArray seed(1, char(int(caller)));
        for (int i = 1; i <= 80; ++i) {
            const TField& f = sets.FieldByName(QStringLiteral("C%1").arg(i));
            // Each value is two bytes, low byte first. A blank is -32768, stored as 0x00 then
            // 0x80.
            const int v = f.IsNull() ? -32768 : f.AsInteger();
            seed.append(char(v & 0xFF));
            seed.append(char((v >> 8) & 0xFF));
        }
        Seed(QStringLiteral("saved_sets"), QStringLiteral("set%1").arg(int(caller)), seed);
    }
}

// The result files of Sportka's and 5 ze 40's engines as their Statistika tabs read them: byte 0
// picks the game's type, byte 1 the page size and number, bytes 2-3 the class text's length.
void StatViewSeeds()
{
    TSInit settings;
    settings.D1S = settings.D1Z = QStringLiteral("01.01.1900");
    settings.D2S = settings.D2Z = QStringLiteral("31.12.9999");
    settings.VypC = 30;
    settings.VypN = 45;
    settings.VypR = 25;
    Settings = &settings;
    const DrawList days = History(GameId::Sportka, 30);
    WriteDrawCache(ProgramFile(QString::fromLatin1(Game(GameId::Sportka).drawCache)), days, SportkaCacheLayout);
    settings.DniS = static_cast<int32_t>(days.size());
    // Every Sportka mode is computed, so each type whose engine writes a file has one to seed.
    for (const uint8_t mode : { gsNumbers, gsPairs, gsTriples, gsQuadruples, gsQuintuples, gsSextuples,
             gsSextuplesExtra, gsSevens, gsExtraNumbers, gsSundayI, gsWednesdayII, gsSums }) {
        settings.ZmenaS = 0;
        if (ComputeGlobalAnalysisS(mode) != StatOutcome::Done)
            FuzzFailure("Sportka statistics not computed");
    }
    for (const int size : { 2, 7 }) {
        settings.ZmenaS = 0;
        ComputeAreaOccurrenceS(size);
    }
    // Sixty 5 ze 40 draws, written to that game's cache.
    const DrawList draws = History(GameId::Ze40, 60);
    WriteDrawCache(ProgramFile(QString::fromLatin1(Game(GameId::Ze40).drawCache)), draws, CacheLayout(GameId::Ze40));
    settings.DniZ = static_cast<int32_t>(draws.size());
    for (const uint8_t mode : { gzNumbers, gzPairs, gzTriples, gzQuadruples, gzQuintuples, gzSums }) {
        settings.ZmenaZ = 0;
        if (ComputeGlobalAnalysisZ(mode) != StatOutcome::Done)
            FuzzFailure("5 ze 40 statistics not computed");
    }
    for (const int size : { 5, 8 }) {
        settings.ZmenaZ = 0;
        ComputeAreaOccurrenceZ(size);
    }
    Settings = nullptr;
    // which counts every type of both lists in order, including types whose result file is
    // missing. Each seed's byte 0 therefore matches the type's position across Sportka's list and
    // then 5 ze 40's.
    int which = 0;
    for (const auto* types : { &SportkaStatTypes(), &Ze40StatTypes() })
        for (const StatTypeInfo& t : *types) {
            if (!QFile::exists(ProgramFile(t.resultFile))) {
                ++which;
                continue;
            }
            const QByteArray classes = t.classFile.isEmpty() ? QByteArray() : ReadWholeFile(ProgramFile(t.classFile));
            const QByteArray binary = ReadWholeFile(ProgramFile(t.resultFile)).left(3000);
            QByteArray seed;
            seed.append(static_cast<char>(which));
            // which * 7 is kept to its low eight bits by the char conversion.
            seed.append(static_cast<char>(which * 7));
            seed.append(static_cast<char>(classes.size() & 0xFF));
            seed.append(static_cast<char>(classes.size() >> 8));
            Seed(QStringLiteral("stat_views"), QStringLiteral("type%1").arg(which), seed + classes + binary);
            ++which;
        }
}

// A value of each field type for row r; distinct per row in every field, so keys stay unique.
QVariant TableValue(const FieldDef& f, int r)
{
    switch (f.type) {
    case FieldType::Alpha:
    case FieldType::Memo:
        // Alpha text is cut to the field's size and memo text to 1000 characters.
        return QStringLiteral("Řádek %1").arg(r).left(f.type == FieldType::Alpha ? f.size : 1000);
    case FieldType::Short:
        return r + 1;
    case FieldType::Long:
        return r * 1000 + 1;
    case FieldType::Money:
        // From row 1 on, the value exceeds 32 bits: row 1 gives 2,999,999,999.
        return QVariant::fromValue<qint64>(qint64(r) * 3'000'000'000LL - 1);
    case FieldType::Number:
        return r * 1.5;
    case FieldType::Date:
        return Newest.addDays(-r);
    case FieldType::Logical:
        return r % 2 == 0;
    }
    return {};
}

// A table file with a journal or a write-ahead log beside it, as the tables fuzz target reads them.
QByteArray TableWithSide(size_t layout, bool wal, const QByteArray& file, const QByteArray& side)
{
    // Byte 0 is the layout index with bit 0x80 set and bit 0x40 added for a WAL log. Layout 3 with
    // a log gives 0xC3.
    QByteArray seed(1, static_cast<char>(layout | 0x80 | (wal ? 0x40 : 0)));
    // The table file's size in four bytes, low byte first, so the target can split the table from
    // the side file after it.
    for (int i = 0; i < 4; ++i)
        seed += static_cast<char>((file.size() >> (8 * i)) & 0xff);
    return seed + file + side;
}

void FillTableRows(TTable& t, int from, int count)
{
    for (int r = from; r < from + count; ++r) {
        t.Append();
        // Fields are filled by position, each with the layout's field definition of the same
        // index.
        for (int k = 0; k < t.FieldCount(); ++k)
            t.Fields(k).SetValue(TableValue(t.Layout()[static_cast<size_t>(k)], r));
        t.Post();
    }
}

// Each opener's table as the program creates it, empty and filled by the table writer; filled with
// the journal that a crash leaves beside it after a commit (zeroed, SQLite leaves it on disk) and in
// the middle of one (to be played back); and as another program leaves it in WAL mode with a later
// write in its log.
void TableSeeds()
{
    const std::vector<const TableLayout*> layouts = FuzzTableLayouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const TableLayout& l = *layouts[i];
        const QString path = ProgramFile(l.file);
        const QByteArray selector(1, static_cast<char>(i));
        CreateTableFile(path, l);
        // Byte 0 picks the layout. The table is seeded straight after creation, with no rows.
        Seed(QStringLiteral("tables"), l.file + QStringLiteral(".empty"), selector + ReadWholeFile(path));
        {
            TTable t;
            t.SetTableName(path);
            t.Open();
            // The hundred rows are written inside one transaction, which ends with the block.
            Transaction tx;
            FillTableRows(t, 0, 100);
        }
        // Kept so that the table can be restored to exactly this state before the WAL seed.
        const QByteArray filled = ReadWholeFile(path);
        Seed(QStringLiteral("tables"), l.file + QStringLiteral(".filled"), selector + filled);
        {
            TTable t;
            t.SetTableName(path);
            t.Open();
            // One row outside any transaction commits on its own. What is beside the table
            // afterwards is seeded as the stale journal.
            FillTableRows(t, 100, 1);
            const QString journal = path + QStringLiteral("-journal");
            Seed(QStringLiteral("tables"), l.file + QStringLiteral(".stalejournal"),
                TableWithSide(i, false, ReadWholeFile(path), ReadWholeFile(journal)));
            // Fifty rows inside a transaction that is still open when the journal is read, giving
            // the hot journal.
            Transaction tx;
            FillTableRows(t, 101, 50);
            Seed(QStringLiteral("tables"), l.file + QStringLiteral(".hotjournal"),
                TableWithSide(i, false, ReadWholeFile(path), ReadWholeFile(journal)));
        }
        DeleteTable(path);
        // Replaces the table with the hundred-row file, without the journal of the steps above.
        WriteFileAtomically(path, filled);
        {
            sqlite3* db = nullptr;
            sqlite3_open(QFile::encodeName(path).constData(), &db);
            // A row of blanks: its index entries compare no text, so the collation of text keys that
            // the statement names needs no more than to exist.
            sqlite3_create_collation(
                db, "kv_cs", SQLITE_UTF8, nullptr, [](void*, int na, const void* a, int nb, const void* b) {
                    const int c = std::memcmp(a, b, static_cast<size_t>(std::min(na, nb)));
                    return c != 0 ? c : na - nb;
                });
            // With automatic checkpoints off, the inserted row stays in the -wal file instead of
            // moving into the table file.
            sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO t DEFAULT VALUES",
                nullptr, nullptr, nullptr);
            const QString log = path + QStringLiteral("-wal");
            if (QFileInfo(log).size() > 0)
                Seed(QStringLiteral("tables"), l.file + QStringLiteral(".wal"),
                    TableWithSide(i, true, ReadWholeFile(path), ReadWholeFile(log)));
            else
                std::fprintf(stderr, "no log for the WAL seed of %s\n", qPrintable(l.file));
            // The log is read before closing. SQLite checkpoints and removes the WAL file when its
            // last connection closes.
            sqlite3_close(db);
        }
        DeleteTable(path);
    }
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exactly two arguments: the seed folder and the shipped Spravce.txt.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <seed folder> <shipped Spravce.txt>\n", argv[0]);
        return 2;
    }
    out = QString::fromLocal8Bit(argv[1]);
    // Points the program folder and the registry at a temporary folder and installs the scripted
    // prompter before any seed function writes program files.
    FuzzInit();
    // The calls share one random generator, so this order fixes the numbers in every seed.
    ClipboardSeeds();
    StakePlanSeeds();
    ExchangeSeeds();
    DrawImportSeeds();
    TextSeeds(QString::fromLocal8Bit(argv[2]));
    FilterSeeds();
    RegistrySeeds();
    StatisticsSeeds();
    TicketSeeds();
    StoredSystemSeeds();
    StatViewSeeds();
    SavedSetSeeds();
    TableSeeds();
    // Messages the prompter recorded while the seeds were made are reported, but they do not make
    // the run fail.
    if (const size_t shown = ClearFuzzMessages())
        std::fprintf(stderr, "seed maker: %zu messages shown\n", shown);
    return 0;
}
