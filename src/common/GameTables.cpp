/*
 * Builds the table layouts of the three games and of the tables they share, each once, in a
 * function-local static on first call, and opens them all through one opener. Before any layout is
 * used, a static initialiser puts each game's draw, bet, player and system tables into a group
 * named by the game's registry key. OpenGameTable closes the table, then either opens an existing
 * file with CheckLayout as its acceptance check and switches to the layout's active index, or
 * creates the file from the layout and opens it in primary order. MatchingIndexName and
 * HasLayoutFields let tables with other index names or an older field list pass that check.
 */
#include "common/GameTables.h"

#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QFileInfo>

#include <algorithm>

namespace
{

// The files one operation of a game writes together (bets with players, a draw with the bets it
// pays) share one connection, so the operation commits them atomically. The tables every game
// shares (saved number sets, print buffers, the scratch table) are written on their own.
const bool tableGroupsSet = [] {
    // Šťastných 10's group also holds the prize table and the old and new bet tables, so each of
    // them joins the same group as that game's live bet table.
    const std::pair<GameId, std::vector<QString>> groups[] = {
        { GameId::St10,
            { BetTableFile, PlayerTableFile, PrizeTableFile, SystemTableFile, OldBetTableFile, NewBetTableFile } },
        { GameId::Sportka, { SportkaBetTableFile, SportkaPlayerTableFile, SportkaSystemTableFile } },
        { GameId::Ze40, { Ze40BetTableFile, Ze40PlayerTableFile, Ze40SystemTableFile } },
    };
    for (const auto& [game, files] : groups) {
        const QString group = QString::fromLatin1(Game(game).registryKey);
        // The draw table's file name comes from the game's info rather than from the list above;
        // every game's draw table joins its group the same way.
        SetTableGroup(QString::fromLatin1(Game(game).drawTable), group);
        for (const QString& f : files)
            SetTableGroup(f, group);
    }
    // Nothing in this file reads the value; the variable exists so that the lambda runs during
    // static initialisation.
    return true;
}();

// The fields prefix + i for i from `from` to `to` inclusive, all of one type and size. For
// example, ("C", 8, 14) gives C8..C14, and from > to gives an empty list.
std::vector<FieldDef> numbered(const QString& prefix, int from, int to, FieldType type, int size = 0)
{
    std::vector<FieldDef> out;
    for (int i = from; i <= to; ++i)
        out.push_back({ prefix + QString::number(i), type, size });
    return out;
}

// Appends in order. Field order matters because HasLayoutFields compares names position by
// position.
void add(std::vector<FieldDef>& to, const std::vector<FieldDef>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

// The newest-first index is "DatumOk" in Šťastných 10 and "DatOk" in the other games.
std::vector<IndexDef> drawIndexes(GameId game)
{
    const QString newestFirst = game == GameId::St10 ? QStringLiteral("DatumOk") : QStringLiteral("DatOk");
    // Keep this order: drawLayout makes indexes[1], the newest-first index, the active one.
    return { { QStringLiteral("Dat"), QStringLiteral("Datum"), ixPrimary },
        { newestFirst, QStringLiteral("Datum"), ixDescending } };
}

TableLayout drawLayout(GameId game)
{
    TableLayout l;
    l.file = QString::fromLatin1(Game(game).drawTable);
    // The file name without its last three characters, plus ".DB". For example, "Data40.db"
    // becomes "Data40" + ".DB" = "Data40.DB".
    l.messageName = l.file.left(l.file.size() - 3) + QStringLiteral(".DB");
    l.fields = { { QStringLiteral("Datum"), FieldType::Date } };
    // The resulting field counts are 22 for Šťastných 10 (Datum, C1..C20, Suma), 18 for Sportka
    // (Datum, C1..C7, Sum1, C8..C14, Sum2, Tyden) and 8 for 5 ze 40.
    switch (game) {
    case GameId::St10:
        add(l.fields, numbered(QStringLiteral("C"), 1, 20, FieldType::Short));
        l.fields.push_back({ QStringLiteral("Suma"), FieldType::Long });
        break;
    case GameId::Sportka:
        add(l.fields, numbered(QStringLiteral("C"), 1, 7, FieldType::Short));
        l.fields.push_back({ QStringLiteral("Sum1"), FieldType::Long });
        add(l.fields, numbered(QStringLiteral("C"), 8, 14, FieldType::Short));
        l.fields.push_back({ QStringLiteral("Sum2"), FieldType::Long });
        l.fields.push_back({ QStringLiteral("Tyden"), FieldType::Short });
        break;
    case GameId::Ze40:
        add(l.fields, numbered(QStringLiteral("C"), 1, 5, FieldType::Short));
        l.fields.push_back({ QStringLiteral("Suma"), FieldType::Long });
        l.fields.push_back({ QStringLiteral("Tyden"), FieldType::Short });
        break;
    // DrawTableLayout never builds this case: it throws for GameId::None before looking up a
    // layout.
    case GameId::None:
        break;
    }
    l.indexes = drawIndexes(game);
    // An existing draw table is therefore opened in the descending Datum order, newest draw first.
    // A newly created one is left in its primary order.
    l.activeIndex = l.indexes[1].name;
    return l;
}

// The players of every game: the name, then the cash and fictive deposits, balances and counters.
TableLayout playerLayout(const QString& file, const QString& messageName)
{
    TableLayout t;
    t.file = file;
    t.messageName = messageName;
    t.fields = { { QStringLiteral("Jmeno"), FieldType::Alpha, PlayerNameLength } };
    // The deposits and balances are money: 64-bit whole Kč.
    for (const char* n : { "FondP", "Stav", "PocetS", "PocetV", "FondF", "StavF", "PocetFS", "PocetFV" }) {
        const QString name = QString::fromLatin1(n);
        // Four of the eight fields (PocetS, PocetV, PocetFS, PocetFV) are Long counters; the other
        // four are Money.
        t.fields.push_back({ name, name.startsWith(QLatin1String("Pocet")) ? FieldType::Long : FieldType::Money });
    }
    t.indexes = { { QStringLiteral("Jmeno"), QStringLiteral("Jmeno"), ixPrimary } };
    return t;
}

// The bets of Sportka and 5 ze 40: up to 14 numbers, the win typed by hand and its mark.
TableLayout lotteryBetLayout(const QString& file, const QString& messageName)
{
    TableLayout t;
    t.file = file;
    t.messageName = messageName;
    t.fields = { { QStringLiteral("Jmeno"), FieldType::Alpha, PlayerNameLength },
        { QStringLiteral("Cislo"), FieldType::Long }, { QStringLiteral("Datum"), FieldType::Date } };
    // The layout comes to 26 fields: Jmeno, Cislo and Datum, then C1..C14, then the nine fields
    // that follow.
    add(t.fields, numbered(QStringLiteral("C"), 1, 14, FieldType::Short));
    add(t.fields,
        { { QStringLiteral("Sazka"), FieldType::Alpha, 10 }, { QStringLiteral("Vyhra"), FieldType::Number },
            { QStringLiteral("VyhraOk"), FieldType::Alpha, 1 }, { QStringLiteral("System"), FieldType::Short },
            { QStringLiteral("Losovat"), FieldType::Short }, { QStringLiteral("Sance"), FieldType::Alpha, 1 },
            { QStringLiteral("Tisk"), FieldType::Alpha, 1 }, { QStringLiteral("Pocet"), FieldType::Short },
            { QStringLiteral("Projeto"), FieldType::Logical } });
    // The layout names no active index, so the opener leaves the table in this primary order.
    t.indexes = { { QStringLiteral("Cislo"), QStringLiteral("Jmeno;Cislo"), ixPrimary } };
    return t;
}

// The stored systems: name, columns, numbers (and, for Šťastných 10, numbers per column), bankers,
// the guarantee, then four code fields per row letter A..lastRow.
TableLayout systemLayout(const QString& file, const QString& messageName, bool numbersPerColumn, char lastRow)
{
    TableLayout t;
    t.file = file;
    t.messageName = messageName;
    t.fields = { { QStringLiteral("Nazev"), FieldType::Alpha, 50 }, { QStringLiteral("Sazenek"), FieldType::Long },
        { QStringLiteral("Typ"), FieldType::Long }, { QStringLiteral("Pc"), FieldType::Short } };
    // Only Šťastných 10 passes true. Its layout has PcS between Pc and PcT, which moves every
    // later field by one place.
    if (numbersPerColumn)
        t.fields.push_back({ QStringLiteral("PcS"), FieldType::Short });
    add(t.fields, { { QStringLiteral("PcT"), FieldType::Short }, { QStringLiteral("Zaruka"), FieldType::Memo } });
    // The rows run from 'A' through lastRow inclusive, four fields each. 'J' gives 10 rows, for 4
    // + 1 + 2 + 40 = 47 fields; 'F' gives 6 rows (30 fields); 'E' gives 5 rows (26 fields). The
    // layout has no indexes.
    for (char row = 'A'; row <= lastRow; ++row)
        add(t.fields, numbered(QStringLiteral("Pole") + QLatin1Char(row), 1, 4, FieldType::Alpha, 254));
    return t;
}

} // namespace

const TableLayout& DrawTableLayout(GameId game)
{
    // Built once, on the first call. The entry is picked as game − 1, so the array must list the
    // games in the order of their GameId values, starting from 1.
    static const TableLayout layouts[]
        = { drawLayout(GameId::St10), drawLayout(GameId::Sportka), drawLayout(GameId::Ze40) };
    // This check comes before the lookup, which for None would read index −1.
    if (game == GameId::None)
        throw KvelorError(QStringLiteral("Není zvolena hra"));
    return layouts[static_cast<int>(game) - 1];
}

const TableLayout& St10BetTableLayout()
{
    static const TableLayout l = [] {
        TableLayout t;
        t.file = BetTableFile;
        t.messageName = QStringLiteral("Sazka.db");
        t.fields = { { QStringLiteral("Jmeno"), FieldType::Alpha, PlayerNameLength },
            { QStringLiteral("Cislo"), FieldType::Long }, { QStringLiteral("Datum"), FieldType::Date } };
        // The stored fields are Jmeno, Cislo, Datum and C1..C10 (13), then Sazka through Projeto
        // (21), then VyhraSance, SazkaF and SazkaH (24). The two work fields make 26.
        add(t.fields, numbered(QStringLiteral("C"), 1, 10, FieldType::Short));
        add(t.fields,
            { { QStringLiteral("Sazka"), FieldType::Alpha, 10 }, { QStringLiteral("Vyhra"), FieldType::Number },
                { QStringLiteral("Opakovat"), FieldType::Short }, { QStringLiteral("Losovat"), FieldType::Short },
                { QStringLiteral("Sance"), FieldType::Alpha, 1 }, { QStringLiteral("Tisk"), FieldType::Alpha, 1 },
                { QStringLiteral("Pocet"), FieldType::Short }, { QStringLiteral("Projeto"), FieldType::Logical },
                { QStringLiteral("VyhraSance"), FieldType::Money }, { QStringLiteral("SazkaF"), FieldType::Money },
                { QStringLiteral("SazkaH"), FieldType::Money }, { BookedDaysField, FieldType::Long },
                { SancePriceField, FieldType::Long } });
        t.indexes = { { QStringLiteral("Cislo"), QStringLiteral("Jmeno;Cislo"), ixPrimary } };
        // With this count, HasLayoutFields accepts a table of exactly the first 21 fields, ending
        // at Projeto.
        t.olderFieldCount = OldBetFieldCount;
        return t;
    }();
    return l;
}

const TableLayout& St10PlayerTableLayout()
{
    static const TableLayout l = playerLayout(PlayerTableFile, QStringLiteral("Hraci.DB"));
    return l;
}

const TableLayout& SportkaBetTableLayout()
{
    static const TableLayout l = lotteryBetLayout(SportkaBetTableFile, QStringLiteral("SazkaS.DB"));
    return l;
}

const TableLayout& SportkaPlayerTableLayout()
{
    static const TableLayout l = playerLayout(SportkaPlayerTableFile, QStringLiteral("SHraci.DB"));
    return l;
}

const TableLayout& Ze40BetTableLayout()
{
    static const TableLayout l = lotteryBetLayout(Ze40BetTableFile, QStringLiteral("ZSazka.DB"));
    return l;
}

const TableLayout& Ze40PlayerTableLayout()
{
    static const TableLayout l = playerLayout(Ze40PlayerTableFile, QStringLiteral("ZHraci.DB"));
    return l;
}

const TableLayout& PrizeTableLayout()
{
    // Aggregate order: file, messageName, fields, then no indexes, no active index and emptyAtOpen
    // false; olderFieldCount keeps its default of 0.
    static const TableLayout l { PrizeTableFile, QStringLiteral("Tabulka.DB"),
        { { QStringLiteral("Vsazeno"), FieldType::Long }, { QStringLiteral("Uhodnuto"), FieldType::Long },
            { QStringLiteral("Sazba"), FieldType::Long } },
        {}, {}, false };
    return l;
}

const TableLayout& St10SystemTableLayout()
{
    static const TableLayout l = systemLayout(SystemTableFile, QStringLiteral("Roz.DB"), true, 'J');
    return l;
}

const TableLayout& SportkaSystemTableLayout()
{
    static const TableLayout l = systemLayout(SportkaSystemTableFile, QStringLiteral("SRoz.DB"), false, 'F');
    return l;
}

const TableLayout& Ze40SystemTableLayout()
{
    static const TableLayout l = systemLayout(Ze40SystemTableFile, QStringLiteral("ZRoz.DB"), false, 'E');
    return l;
}

const TableLayout& SavedSystemTableLayout()
{
    static const TableLayout l = [] {
        TableLayout t;
        t.file = SavedSystemTableFile;
        t.messageName = QStringLiteral("Rozpis.DB");
        t.fields = { { QStringLiteral("Nazev"), FieldType::Alpha, 50 }, { QStringLiteral("Sazenek"), FieldType::Long },
            { QStringLiteral("Typ"), FieldType::Long }, { QStringLiteral("Pc"), FieldType::Short },
            { QStringLiteral("PcT"), FieldType::Short } };
        // Five header fields plus C1..C80 make 85 fields. The layout has no index.
        add(t.fields, numbered(QStringLiteral("C"), 1, 80, FieldType::Short));
        return t;
    }();
    return l;
}

const TableLayout& PrintTableLayout()
{
    static const TableLayout l = [] {
        TableLayout t;
        t.file = PrintTableFile;
        t.messageName = QStringLiteral("Tisk.DB");
        const std::pair<const char*, int> fields[] = { { "C1", 4 }, { "C2", 16 }, { "C3", 10 }, { "C4", 16 },
            { "C5", 7 }, { "C6", 17 }, { "Por1", 4 }, { "Cis1", 4 }, { "Cet1", 5 }, { "Nep1", 5 }, { "Roz1", 4 },
            { "Zas1", 4 }, { "Bod1", 5 }, { "Por2", 4 }, { "Cis2", 4 }, { "Cet2", 5 }, { "Nep2", 5 }, { "Roz2", 4 },
            { "Zas2", 4 }, { "Bod2", 5 }, { "P1", 5 }, { "P2", 5 }, { "Vyh1", 8 }, { "Vyh2", 8 } };
        // 24 Alpha fields, each with the width listed beside its name.
        for (const auto& [n, size] : fields)
            t.fields.push_back({ QString::fromLatin1(n), FieldType::Alpha, size });
        // The opener empties an existing file on every open, and creates a missing one through
        // CreatePrintTable.
        t.emptyAtOpen = true;
        return t;
    }();
    return l;
}

const TableLayout& SystemPrintTableLayout()
{
    static const TableLayout l = [] {
        TableLayout t;
        t.file = SystemPrintTableFile;
        t.messageName = QStringLiteral("TiskRoz.DB");
        // Each of the three blocks has Cislo<n> of width 6, ten two-character fields and Po<n>.
        // The number fields run C1..C10, C11..C20 and C21..C30, making 36 fields in all.
        for (int block = 0; block < 3; ++block) {
            t.fields.push_back({ QStringLiteral("Cislo%1").arg(block + 1), FieldType::Alpha, 6 });
            add(t.fields, numbered(QStringLiteral("C"), block * 10 + 1, block * 10 + 10, FieldType::Alpha, 2));
            t.fields.push_back({ QStringLiteral("Po%1").arg(block + 1), FieldType::Alpha, 2 });
        }
        return t;
    }();
    return l;
}

const TableLayout& ScratchTableLayout()
{
    // One Date field with a primary index on it.
    static const TableLayout l { ScratchTableFile, QStringLiteral("Pom.DB"),
        { { QStringLiteral("Datum"), FieldType::Date } },
        { { QStringLiteral("Datum"), QStringLiteral("Datum"), ixPrimary } }, {}, false };
    return l;
}

void CreateTableFile(const QString& path, const TableLayout& layout)
{
    TTable t;
    t.SetTableName(path);
    // Only the fields and indexes reach the file: activeIndex, emptyAtOpen and olderFieldCount
    // play no part in creation.
    t.FieldDefs() = layout.fields;
    t.IndexDefs() = layout.indexes;
    t.CreateTable();
}

QString CreationErrorText(const QString& name, const QString& error)
{
    return QStringLiteral(" Chyba při pokusu vytvořit soubor ") + name + QStringLiteral(" !!!\r") + error;
}

namespace
{
// On failure the dialog has already shown the error, so callers return "" rather than the error
// text. Only std::exception is caught.
bool createReported(const QString& path, const TableLayout& layout)
{
    try {
        CreateTableFile(path, layout);
        return true;
    } catch (const std::exception& e) {
        MessageDlg(CreationErrorText(layout.messageName, ErrorText(e)), MsgType::Error, mbOK);
        return false;
    }
}
} // namespace

QString MatchingIndexName(const TTable& t, const TableLayout& layout, const QString& name)
{
    // Index names are compared without regard to case.
    auto named = [&](const IndexDef& ix) { return ix.name.compare(name, Qt::CaseInsensitive) == 0; };
    const auto& indexes = t.Indexes();
    if (std::any_of(indexes.begin(), indexes.end(), named))
        return name;
    auto wanted = std::find_if(layout.indexes.begin(), layout.indexes.end(), named);
    // An index name that the layout itself does not define can only match by name; otherwise the
    // result is "".
    if (wanted == layout.indexes.end())
        return {};
    // A table made elsewhere may name its indexes otherwise; one on the same fields in the same
    // direction serves.
    auto fieldsOf = [](const IndexDef& ix) { return ix.fieldList().join(QLatin1Char(';')).toLower(); };
    auto alike = [&](const IndexDef& ix) {
        // Only the ixDescending bit of the options is compared, so other option bits may differ.
        // For example, a wanted "DatOk" on Datum, descending, matches a table's "DatumOk" on
        // Datum, descending, and "DatumOk" is returned.
        return fieldsOf(ix) == fieldsOf(*wanted) && (ix.options & ixDescending) == (wanted->options & ixDescending);
    };
    auto it = std::find_if(indexes.begin(), indexes.end(), alike);
    // When several of t's indexes are alike, the first in t's list wins.
    return it == indexes.end() ? QString() : it->name;
}

namespace
{
// The name of t's index the opener orders it by ("" for the primary order); throws KvelorError when
// t has none that matches.
QString layoutIndexName(const TTable& t, const TableLayout& layout)
{
    // In this file only the draw table layouts name an active index.
    if (layout.activeIndex.isEmpty())
        return {};
    const QString name = MatchingIndexName(t, layout, layout.activeIndex);
    if (name.isEmpty())
        throw KvelorError(QStringLiteral("Index %1 nebyl nalezen").arg(layout.activeIndex));
    return name;
}
} // namespace

void UseLayoutIndex(TTable& t, const TableLayout& layout)
{
    // An empty name selects the primary order.
    t.SetIndexName(layoutIndexName(t, layout));
}

bool HasLayoutFields(const TTable& t, const TableLayout& layout)
{
    const std::vector<FieldDef>& has = t.Layout();
    const std::vector<FieldDef>& wanted = layout.fields;
    // A table with more fields than the layout is refused outright.
    if (has.size() > wanted.size())
        return false;
    for (size_t i = 0; i < has.size(); ++i)
        if (has[i].name.compare(wanted[i].name, Qt::CaseInsensitive) != 0)
            return false;
    // The exact older count passes even though the missing fields are not work fields. For the
    // Šťastných 10 bet layout, 21 fields pass, and so do 24 (only Zauctovano and CenaSance
    // missing). 22 fields fail, since SazkaF and SazkaH are missing too.
    if (layout.olderFieldCount > 0 && has.size() == size_t(layout.olderFieldCount))
        return true;
    // The missing tail may hold only the two work fields, matched case-sensitively. When nothing
    // is missing the range is empty and the check passes.
    return std::all_of(wanted.begin() + std::ptrdiff_t(has.size()), wanted.end(),
        [](const FieldDef& f) { return f.name == BookedDaysField || f.name == SancePriceField; });
}

void CheckLayout(const TTable& t, const TableLayout& layout)
{
    if (!HasLayoutFields(t, layout))
        throw KvelorError(NotOurTableText.arg(QFileInfo(t.TableName()).fileName()));
    // Called only for its throw; the index name itself is found again after the open.
    layoutIndexName(t, layout);
}

QString OpenGameTable(TTable& t, const TableLayout& layout)
{
    // Closing first releases whatever file t held before its name changes.
    t.Close();
    const QString path = ProgramFile(layout.file);
    if (TableExists(path)) {
        try {
            t.SetTableName(path);
            // Clearing the index name makes the open and CheckLayout run in primary order; the
            // active index is set only after the checks have passed.
            t.SetIndexName({});
            t.Open([&layout](const TTable& opened) { CheckLayout(opened, layout); });
            UseLayoutIndex(t, layout);
            if (layout.emptyAtOpen)
                t.EmptyOnOpen();
        } catch (const std::exception& e) {
            t.Close(); // the caller decides what a table that does not open means
            // No dialog on this path: the text goes back to the caller, with t closed.
            return ErrorText(e);
        }
        return {};
    }
    if (layout.emptyAtOpen) { // the report buffer: created by CreatePrintTable, then opened unguarded
        // CreatePrintTable has already shown its failure, so "" is returned and t stays closed.
        if (!CreatePrintTable())
            return {};
        t.SetTableName(path);
        t.SetIndexName({});
        // A new file is empty already, and no active index is set.
        t.Open();
        return {};
    }
    // On this path "" is returned whatever happens, so the caller learns the outcome only from
    // whether t is open.
    if (!createReported(path, layout))
        return {};
    try {
        t.SetTableName(path);
        t.SetIndexName({});
        t.Open();
    } catch (const std::exception& e) {
        t.Close();
        // An open failure after a successful creation is still reported with the creation message.
        MessageDlg(CreationErrorText(layout.messageName, ErrorText(e)), MsgType::Error, mbOK);
    }
    return {};
}

bool CreatePrintTable()
{
    // The file is created at the program folder's path under PrintTableFile; OpenGameTable calls
    // this when the print buffer is missing.
    return createReported(ProgramFile(PrintTableFile), PrintTableLayout());
}
