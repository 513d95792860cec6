#include "common/DrawImport.h"

#include "common/DrawShape.h"
#include "common/GameTables.h"
#include "platform/Cp1250.h"
#include "platform/Dates.h"
#include "platform/Dbf.h"
#include "platform/Errors.h"
#include "platform/ProgramFolder.h"
#include "platform/Table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <unistd.h>

namespace
{
QString field(const char* prefix, int i)
{
    return QString::fromLatin1(prefix) + QString::number(i);
}

// Checks count numbers of 1..max for range and repeats; reason on failure.
bool checkNumbers(const std::vector<int>& n, int max, QString* why)
{
    for (size_t i = 0; i < n.size(); ++i) {
        if (n[i] < 1 || n[i] > max) {
            *why = n[i] == 0 ? QStringLiteral("chybí číslo")
                             : QStringLiteral("číslo %1 je mimo rozsah 1 až %2").arg(n[i]).arg(max);
            return false;
        }
        for (size_t j = 0; j < i; ++j)
            if (n[i] == n[j]) {
                *why = QStringLiteral("číslo %1 se opakuje").arg(n[i]);
                return false;
            }
    }
    return true;
}

// Appends the sorted main numbers, the additional number and the sum of one draw.
void putDraw(DrawRow& row, std::vector<int> main, int first, std::optional<int> additional, const QString& sumField)
{
    std::sort(main.begin(), main.end());
    int sum = 0;
    for (size_t i = 0; i < main.size(); ++i) {
        row.fields.emplace_back(field("C", first + static_cast<int>(i)), main[i]);
        sum += main[i];
    }
    if (additional)
        row.fields.emplace_back(field("C", first + static_cast<int>(main.size())), *additional);
    row.fields.emplace_back(sumField, sum);
}

void putBlankDraw(DrawRow& row, int first, int count, const QString& sumField)
{
    for (int i = 0; i < count; ++i)
        row.fields.emplace_back(field("C", first + i), QVariant());
    row.fields.emplace_back(sumField, QVariant());
}

int numbersInFile(GameId g)
{
    return g == GameId::St10 ? 20 : g == GameId::Sportka ? 14 : 5;
}

QVariant fieldValue(const DrawRow& r, const QString& name)
{
    for (const auto& [n, v] : r.fields)
        if (n == name)
            return v;
    return {};
}

// A number field of a text or table: empty gives 0, anything else not a number gives nothing.
std::optional<int> numberOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int v = t.toInt(&ok);
    if (!ok || v < 0)
        return std::nullopt;
    return v;
}

QString lineRef(const QString& file, int line, const QString& why)
{
    return QStringLiteral("%1, řádek %2: %3").arg(file).arg(line).arg(why);
}

// The sums a file states must agree with the numbers it states.
bool sumsAgree(GameId g, const DrawRow& row, const std::vector<std::optional<int>>& statedSums, QString* why)
{
    const QStringList sums = g == GameId::Sportka ? QStringList { QStringLiteral("Sum1"), QStringLiteral("Sum2") }
                                                  : QStringList { QStringLiteral("Suma") };
    for (int i = 0; i < static_cast<int>(statedSums.size()) && i < sums.size(); ++i) {
        if (!statedSums[static_cast<size_t>(i)] || *statedSums[static_cast<size_t>(i)] == 0)
            continue;
        const QVariant computed = fieldValue(row, sums[i]);
        if (computed.isNull() || computed.toInt() != *statedSums[static_cast<size_t>(i)]) {
            *why = QStringLiteral("nesouhlasí součet");
            return false;
        }
    }
    return true;
}

// Own text export: the date, then fixed-width columns ("%2s" numbers, "%4s"/"%5s" sums, "%2s" week).
std::optional<ParsedDraws> parseOwnExport(GameId g, const QStringList& lines, const QString& fileName)
{
    ParsedDraws out;
    for (int ln = 1; ln < lines.size(); ++ln) {
        const QString& line = lines[ln];
        if (line.trimmed().isEmpty())
            continue;
        QString why;
        const auto date = ParseDate(line.left(10).trimmed());
        if (!date) {
            out.refused << lineRef(fileName, ln + 1, QStringLiteral("chybné datum"));
            continue;
        }
        int pos = 10;
        auto take = [&line, &pos](int width) {
            const QString s = line.mid(pos, width);
            pos += width;
            return numberOf(s);
        };
        std::vector<int> numbers;
        std::vector<std::optional<int>> sums;
        bool bad = false;
        auto takeNumbers = [&](int count) {
            for (int i = 0; i < count; ++i) {
                const auto v = take(3);
                bad |= !v;
                numbers.push_back(v.value_or(0));
            }
        };
        int week = 0;
        if (g == GameId::St10) {
            takeNumbers(20);
            sums.push_back(take(5));
        } else if (g == GameId::Sportka) {
            takeNumbers(7);
            sums.push_back(take(6));
            takeNumbers(7);
            sums.push_back(take(6));
        } else {
            takeNumbers(5);
            sums.push_back(take(6));
        }
        if (g != GameId::St10) {
            const auto w = take(3);
            bad |= !w;
            week = w.value_or(0);
        }
        for (const auto& s : sums)
            bad |= !s;
        if (bad || line.size() > pos + 2) {
            out.refused << lineRef(fileName, ln + 1, QStringLiteral("chybný zápis čísel"));
            continue;
        }
        auto row = MakeDrawRow(g, *date, numbers, week, &why);
        if (row && !sumsAgree(g, *row, sums, &why))
            row.reset();
        if (row)
            out.rows.push_back(std::move(*row));
        else
            out.refused << lineRef(fileName, ln + 1, why);
    }
    return out;
}

// The operator's history: date;year;week;weekday;numbers in drawn order[;]
std::optional<ParsedDraws> parseOperatorCsv(GameId g, const QStringList& lines, const QString& fileName)
{
    ParsedDraws out;
    const int count = numbersInFile(g);
    for (int ln = 1; ln < lines.size(); ++ln) {
        const QString& line = lines[ln];
        if (line.trimmed().isEmpty())
            continue;
        QStringList f = line.split(QLatin1Char(';'));
        if (f.size() == 4 + count + 1 && f.last().trimmed().isEmpty())
            f.removeLast();
        if (f.size() != 4 + count) {
            out.refused << lineRef(
                fileName, ln + 1, QStringLiteral("chybný počet údajů (%1 místo %2)").arg(f.size()).arg(4 + count));
            continue;
        }
        const auto date = ParseDate(f[0].trimmed());
        if (!date) {
            out.refused << lineRef(fileName, ln + 1, QStringLiteral("chybné datum"));
            continue;
        }
        // The year column is the year of the draw week, so it may differ by one around New Year.
        const auto year = numberOf(f[1]);
        if (!year || (*year != 0 && std::abs(*year - date->year()) > 1)) {
            out.refused << lineRef(fileName, ln + 1, QStringLiteral("rok nesouhlasí s datem"));
            continue;
        }
        const auto week = numberOf(f[2]);
        std::vector<int> numbers;
        bool bad = !week;
        for (int i = 0; i < count; ++i) {
            const auto v = numberOf(f[4 + i]);
            bad |= !v;
            numbers.push_back(v.value_or(0));
        }
        if (bad) {
            out.refused << lineRef(fileName, ln + 1, QStringLiteral("chybný zápis čísel"));
            continue;
        }
        QString why;
        // Šťastných 10 keeps no week.
        auto row = MakeDrawRow(g, *date, numbers, g == GameId::St10 ? 0 : *week, &why);
        if (row)
            out.rows.push_back(std::move(*row));
        else
            out.refused << lineRef(fileName, ln + 1, why);
    }
    return out;
}
// The dBase reader's error names the file ("Soubor a.dbf je poškozen: …"), which the list line
// names already: the cause leaves it out ("soubor je poškozen: …").
QString causeOf(const KvelorError& e, const QString& path)
{
    QString cause = e.text();
    for (const QString& named : { QDir::toNativeSeparators(path), QFileInfo(path).fileName() })
        cause.replace(QStringLiteral("soubor ") + named, QStringLiteral("soubor"), Qt::CaseInsensitive);
    if (!cause.isEmpty())
        cause[0] = cause[0].toLower();
    return cause;
}

// Why the file at path cannot be read, found without opening it; "" when nothing is known against it.
QString unreadableCause(const QString& path)
{
    if (QString cause = NotAFileCause(path); !cause.isEmpty())
        return cause;
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0 && errno != ENOENT)
        return SystemErrorText(errno);
    return {};
}
} // namespace

std::optional<DrawRow> MakeDrawRow(
    GameId g, const QDate& date, const std::vector<int>& numbers, int week, QString* refusal, const QDate& today)
{
    QString dummy;
    QString* why = refusal ? refusal : &dummy;
    if (!date.isValid() || date.year() < 1900) {
        *why = QStringLiteral("chybné datum");
        return std::nullopt;
    }
    if (date > today) {
        *why = QStringLiteral("tah ze dne %1 ještě nemohl proběhnout").arg(FormatShortDate(date));
        return std::nullopt;
    }
    if (static_cast<int>(numbers.size()) != numbersInFile(g)) {
        *why = QStringLiteral("chybný počet čísel");
        return std::nullopt;
    }
    if (week < 0 || week > 53) {
        *why = QStringLiteral("chybné číslo týdne %1").arg(week);
        return std::nullopt;
    }
    DrawRow row;
    row.date = date;
    const int max = Game(g).maxNumber;
    switch (g) {
    case GameId::St10:
        if (!checkNumbers(numbers, max, why))
            return std::nullopt;
        putDraw(row, numbers, 1, std::nullopt, QStringLiteral("Suma"));
        return row;
    case GameId::Sportka: {
        const std::vector<int> first(numbers.begin(), numbers.begin() + 7);
        const std::vector<int> second(numbers.begin() + 7, numbers.end());
        if (!checkNumbers(first, max, why))
            return std::nullopt;
        putDraw(row, { first.begin(), first.begin() + 6 }, 1, first[6], QStringLiteral("Sum1"));
        const bool noSecond = std::all_of(second.begin(), second.end(), [](int n) { return n == 0; });
        if (noSecond) {
            putBlankDraw(row, 8, 7, QStringLiteral("Sum2"));
        } else {
            if (!checkNumbers(second, max, why)) {
                *why = QStringLiteral("2. tah: ") + *why;
                return std::nullopt;
            }
            putDraw(row, { second.begin(), second.begin() + 6 }, 8, second[6], QStringLiteral("Sum2"));
        }
        row.fields.emplace_back(QStringLiteral("Tyden"), week ? QVariant(week) : QVariant());
        return row;
    }
    case GameId::Ze40:
        if (!checkNumbers(numbers, max, why))
            return std::nullopt;
        putDraw(row, numbers, 1, std::nullopt, QStringLiteral("Suma"));
        row.fields.emplace_back(QStringLiteral("Tyden"), week ? QVariant(week) : QVariant());
        return row;
    default:
        *why = QStringLiteral("neznámá hra");
        return std::nullopt;
    }
}

QString DrawExportHeader(GameId g)
{
    switch (g) {
    case GameId::Sportka:
        return QStringLiteral("Datum  Číslo 1..6 7D 8..13 8D Suma  Tyden");
    case GameId::Ze40:
        return QStringLiteral("Datum  Číslo 1..5  Suma  Tyden");
    default:
        return QStringLiteral("Datum  Číslo 1 až 20  Suma");
    }
}

QString DrawExportLine(GameId g, const QDate& date, const QStringList& fieldTexts)
{
    const std::vector<FieldDef>& fields = DrawTableLayout(g).fields;
    QString line = FormatDate(date);
    for (qsizetype i = 0; i < fieldTexts.size(); ++i) {
        const size_t f = static_cast<size_t>(i) + 1;
        const bool sum = f < fields.size() && fields[f].type == FieldType::Long;
        line += QLatin1Char(' ') + fieldTexts[i].rightJustified(sum ? (g == GameId::St10 ? 4 : 5) : 2);
    }
    return line;
}

std::optional<ParsedDraws> ParseDrawText(GameId g, const QString& text, const QString& fileName)
{
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        return std::nullopt;
    const QString header = lines.first().trimmed();
    if (header == DrawExportHeader(g))
        return parseOwnExport(g, lines, fileName);
    // The operator's header names its columns; its first column is the date.
    if (header.contains(QLatin1Char(';'))
        && header.section(QLatin1Char(';'), 0, 0).trimmed().compare(QLatin1String("datum"), Qt::CaseInsensitive) == 0) {
        const int columns
            = static_cast<int>(header.count(QLatin1Char(';'))) + 1 - (header.endsWith(QLatin1Char(';')) ? 1 : 0);
        if (columns != 4 + numbersInFile(g))
            return std::nullopt; // another game's history
        return parseOperatorCsv(g, lines, fileName);
    }
    return std::nullopt;
}

std::optional<ParsedDraws> ParseDrawDbf(GameId g, const DbfData& data, const QString& fileName)
{
    auto indexOf = [&data](const QString& name) {
        for (size_t i = 0; i < data.fields.size(); ++i)
            if (data.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    };
    const int date = indexOf(QStringLiteral("Datum"));
    const int count = numbersInFile(g);
    std::vector<int> numberColumns;
    for (int i = 1; i <= count; ++i)
        numberColumns.push_back(indexOf(field("C", i)));
    const int week = g == GameId::St10 ? -1 : indexOf(QStringLiteral("Tyden"));
    const bool hasAll
        = date >= 0 && std::none_of(numberColumns.begin(), numberColumns.end(), [](int c) { return c < 0; });
    // Another game's export (Šťastných 10 has C20, the others do not) is not this game's.
    if (!hasAll || (g != GameId::St10 && indexOf(QStringLiteral("C20")) >= 0)
        || (g == GameId::Ze40 && indexOf(QStringLiteral("C6")) >= 0))
        return std::nullopt;
    std::vector<std::pair<QString, int>> sums;
    for (const char* s : { "Suma", "Sum1", "Sum2" })
        sums.emplace_back(QString::fromLatin1(s), indexOf(QString::fromLatin1(s)));
    ParsedDraws out;
    int recordNo = 0;
    for (const auto& rec : data.rows) {
        ++recordNo;
        auto value = [&rec](int col) -> std::optional<int> {
            if (col < 0 || col >= static_cast<int>(rec.size()) || rec[static_cast<size_t>(col)].isNull())
                return 0;
            bool ok = false;
            const int v = rec[static_cast<size_t>(col)].toInt(&ok);
            return ok && v >= 0 ? std::optional<int>(v) : std::nullopt;
        };
        const QDate d = date < static_cast<int>(rec.size()) ? rec[static_cast<size_t>(date)].toDate() : QDate();
        std::vector<int> numbers;
        bool bad = false;
        for (int c : numberColumns) {
            const auto v = value(c);
            bad |= !v;
            numbers.push_back(v.value_or(0));
        }
        const auto w = week >= 0 ? value(week) : std::optional<int>(0);
        bad |= !w;
        QString why = QStringLiteral("chybný zápis čísel");
        std::optional<DrawRow> row;
        if (!bad)
            row = MakeDrawRow(g, d, numbers, w.value_or(0), &why);
        if (row) {
            std::vector<std::optional<int>> stated;
            if (g == GameId::Sportka)
                stated = { value(sums[1].second), value(sums[2].second) };
            else
                stated = { value(sums[0].second) };
            if (!sumsAgree(g, *row, stated, &why))
                row.reset();
        }
        if (row)
            out.rows.push_back(std::move(*row));
        else
            out.refused << QStringLiteral("%1, záznam %2: %3").arg(fileName).arg(recordNo).arg(why);
    }
    return out;
}

QStringList DrawFilesIn(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    // System entries are pipes, devices, sockets and links that lead nowhere: named, not skipped.
    for (const QFileInfo& fi : dir.entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase)) {
        const QString ext = fi.suffix().toLower();
        if (ext == QLatin1String("txt") || ext == QLatin1String("csv") || ext == QLatin1String("dbf"))
            out << fi.absoluteFilePath();
    }
    return out;
}

DrawImportReport ImportDrawFiles(GameId g, TTable& table, const QStringList& files, Progress& progress)
{
    DrawImportReport report;
    ParsedDraws all;
    std::vector<QString> sources; // the file of each row of all
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        progress.setActivity(QStringLiteral("Načítám soubor %1 ...").arg(name));
        progress.processMessages();
        // Checked before either reader opens it: the open of a pipe waits for a writer that never
        // comes, and both readers' causes read alike.
        if (const QString cause = unreadableCause(path); !cause.isEmpty()) {
            report.unrecognised.push_back({ name, FileNotOpenCause.arg(cause) });
            continue;
        }
        std::optional<ParsedDraws> parsed;
        try {
            if (QFileInfo(path).suffix().compare(QLatin1String("dbf"), Qt::CaseInsensitive) == 0)
                parsed = ParseDrawDbf(g, ReadDbf(path), name);
            else
                parsed = ParseDrawText(g, DecodeTextFile(ReadWholeFile(path)), name);
        } catch (const FileReadError& e) {
            report.unrecognised.push_back({ name, FileNotOpenCause.arg(e.cause()) });
            continue;
        } catch (const KvelorError& e) {
            report.unrecognised.push_back({ name, causeOf(e, path) });
            continue;
        } catch (const std::bad_alloc&) {
            // One file that cannot be read never ends the import of the others.
            report.unrecognised.push_back({ name, QStringLiteral("soubor je příliš velký") });
            continue;
        } catch (const std::exception&) {
            report.unrecognised.push_back({ name, QStringLiteral("soubor nelze přečíst") });
            continue;
        }
        if (!parsed) {
            report.unrecognised.push_back({ name, NoDrawsCause });
            continue;
        }
        report.refused << parsed->refused;
        for (auto& r : parsed->rows) {
            all.rows.push_back(std::move(r));
            sources.push_back(name);
        }
    }

    // The draws stored already, over the whole table whatever its filter: their numbers by date.
    const bool wasFiltered = table.Filtered();
    table.DisableControls();
    table.SetFiltered(false);
    QHash<qint64, QString> stored;
    const auto tableValue = [&table](const QString& name) { return table.FieldByName(name).Value(); };
    for (table.First(); !table.Eof(); table.Next())
        stored.insert(
            table.FieldByName(QStringLiteral("Datum")).AsDate().toJulianDay(), DrawNumbersText(g, tableValue));

    progress.setActivity(QStringLiteral("Ukládám tažená čísla ..."));
    progress.setMaximum(static_cast<int>(all.rows.size()));
    try {
        Transaction tx;
        int done = 0;
        for (size_t i = 0; i < all.rows.size(); ++i) {
            const DrawRow& r = all.rows[i];
            progress.setPosition(++done);
            const QString numbers = DrawNumbersText(g, [&r](const QString& name) { return fieldValue(r, name); });
            const auto known = stored.constFind(r.date.toJulianDay());
            if (known != stored.cend()) {
                if (*known == numbers)
                    ++report.alreadyStored;
                else
                    report.disagreeing.push_back({ r.date, sources[i], *known, numbers });
                continue;
            }
            table.Append();
            table.FieldByName(QStringLiteral("Datum")).SetAsDate(r.date);
            for (const auto& [name, value] : r.fields)
                table.FieldByName(name).SetValue(value);
            table.Post();
            stored.insert(r.date.toJulianDay(), numbers);
            ++report.added;
        }
        tx.Commit();
    } catch (...) {
        table.SetFiltered(wasFiltered);
        table.EnableControls();
        throw;
    }
    table.SetFiltered(wasFiltered);
    table.First();
    table.EnableControls();
    return report;
}

QString DrawNumbersText(GameId g, const std::function<QVariant(const QString&)>& value)
{
    QStringList draws;
    for (const DrawPart& p : DrawParts(g)) {
        std::vector<int> main;
        for (int i = 0; i < p.count; ++i)
            if (const QVariant v = value(p.numberField(i)); !v.isNull())
                main.push_back(v.toInt());
        const QVariant extra = p.additional ? value(field("C", p.additional)) : QVariant();
        if (main.empty() && extra.isNull()) {
            draws << QStringLiteral("–");
            continue;
        }
        // Compared as a set: a draw stored in another order is the same draw.
        std::sort(main.begin(), main.end());
        QStringList text;
        for (int n : main)
            text << QString::number(n);
        if (!extra.isNull())
            text << QStringLiteral("+") << QString::number(extra.toInt());
        draws << text.join(QLatin1Char(' '));
    }
    return draws.join(QStringLiteral(" / "));
}

QStringList DisagreementLines(const DrawImportReport& r)
{
    QStringList lines;
    for (const DrawDisagreement& d : r.disagreeing)
        lines << QStringLiteral("%1 (%2): uloženo %3, v souboru %4")
                     .arg(FormatShortDate(d.date), d.fileName, d.stored, d.inFile);
    return lines;
}

QStringList UnrecognisedNames(const DrawImportReport& r)
{
    QStringList names;
    for (const UnrecognisedFile& f : r.unrecognised)
        names << f.fileName;
    return names;
}

QStringList UnrecognisedLines(const DrawImportReport& r)
{
    QStringList lines;
    for (const UnrecognisedFile& f : r.unrecognised)
        lines << QStringLiteral("%1: %2").arg(f.fileName, f.cause);
    return lines;
}

QString DrawImportSummary(const DrawImportReport& r)
{
    QString s = QStringLiteral("Import dat skončil.\nPřidáno tahů: %1\nJiž uloženo: %2\nOdmítnuto řádků: %3")
                    .arg(r.added)
                    .arg(r.alreadyStored)
                    .arg(r.refused.size());
    if (!r.unrecognised.empty())
        s += QStringLiteral("\nNerozpoznané soubory: %1").arg(UnrecognisedNames(r).join(QStringLiteral(", ")));
    if (!r.disagreeing.empty()) {
        // A long list would not fit the box; the dialog's list holds all of them.
        constexpr int shown = 15;
        const QStringList lines = DisagreementLines(r);
        s += QStringLiteral("\n\nNesouhlasí s uloženými: %1 (ponechány uložené tahy)").arg(lines.size());
        for (int i = 0; i < std::min<int>(shown, lines.size()); ++i)
            s += QLatin1Char('\n') + lines[i];
        if (lines.size() > shown)
            s += QStringLiteral("\n… a další (%1)").arg(lines.size() - shown);
    }
    return s;
}

DrawList DrawRecordsOf(const std::vector<DrawRow>& rows)
{
    DrawList draws;
    draws.reserve(rows.size());
    for (const DrawRow& row : rows) {
        DrawRecord d;
        d.datum = DateToDays(row.date);
        for (const auto& [name, value] : row.fields) {
            if (name == QLatin1String("Suma") || name == QLatin1String("Sum1"))
                d.sum[0] = static_cast<int16_t>(value.toInt());
            else if (name == QLatin1String("Sum2"))
                d.sum[1] = static_cast<int16_t>(value.toInt());
            else if (name.startsWith(QLatin1Char('C'))) {
                const int k = name.mid(1).toInt();
                if (k >= 1 && k <= static_cast<int>(d.c.size()))
                    d.c[static_cast<size_t>(k - 1)] = static_cast<uint8_t>(value.toInt());
            }
        }
        draws.push_back(d);
    }
    std::stable_sort(
        draws.begin(), draws.end(), [](const DrawRecord& a, const DrawRecord& b) { return a.datum > b.datum; });
    return draws;
}
