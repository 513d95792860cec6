/*
 * Shared helpers for the statistics grids: message and caption texts, class lists read from class
 * files, paging through files of fixed-size records, filling and reading back QTableWidget grids,
 * stable numeric row sorts, and the single-number statistics file. A paged read runs through
 * ReadRecordPage, which checks the file, sets the page count and the paging buttons, takes the
 * start from StatPaging::startOfPage and lets ReadPageRows collect the rows. The position
 * ReadPageRows returns becomes nextPageStart. pageForward or pageBack must then be called before
 * the next ReadRecordPage, so the read starts where that page begins.
 */
#include "shell/game/StatView.h"

#include "common/ByteRecords.h"
#include "common/StatFiles.h"
#include "platform/ProgramFolder.h"
#include "shell/start/SInit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>

#include <algorithm>
#include <array>

QString PeriodStampText(int slot)
{
    // Without Settings, or with a slot outside either the Od or the Do list, both dates are empty
    // and only the fixed words remain.
    const bool known = Settings && slot >= 0 && slot < static_cast<int>(Settings->Od.size())
        && slot < static_cast<int>(Settings->Do.size());
    const QString from = known ? Settings->Od[static_cast<size_t>(slot)] : QString();
    const QString to = known ? Settings->Do[static_cast<size_t>(slot)] : QString();
    return QStringLiteral("Spočítáno v rozmezí@od ") + from + QStringLiteral("@do ") + to;
}

QString MissingFilesMessage(const StatTypeInfo& type)
{
    return QStringLiteral("                  Nenalezeny potřebné soubory !!!\rNutné spustit v nabídce "
                          "\"Analýza-Globální\" analýzu ")
        + type.missingEnd;
}

QString DamagedFileMessage(const StatTypeInfo& type, const QString& file)
{
    return QStringLiteral("Soubor %1 je poškozen !!!\rNutné znovu spustit v nabídce \"Analýza-Globální\" analýzu ")
               .arg(file)
        + type.missingEnd;
}

// The first integer in the text becomes cls and the second becomes count; a missing one is left
// unset. For example, "5 12 x" gives cls 5 and count 12.
ClassItem ParseClassItem(const QString& item)
{
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    ClassItem c;
    auto it = number.globalMatch(item);
    if (it.hasNext())
        c.cls = it.next().captured().toLongLong();
    if (it.hasNext())
        c.count = it.next().captured().toLongLong();
    return c;
}

QString PeriodHintText(const QString& from, const QString& to)
{
    return QStringLiteral("Spočítáno v rozmezí@od ") + from + QStringLiteral("@do ") + to;
}

QString PageCaption(int page)
{
    return QString::asprintf("Str %4d", page);
}

StatClasses ReadStatClasses(const QString& classFile, bool withAll)
{
    StatClasses c;
    QFile f(ProgramFile(classFile));
    // An empty name or an unopenable file returns the classes without setting exists, items or
    // total.
    if (classFile.isEmpty() || !f.open(QIODevice::ReadOnly))
        return c;
    c.exists = true;
    for (const QString& line : ReadClassLines(f.readAll())) {
        c.items << line + QStringLiteral(" x");
        // A line without a second number adds nothing to the total.
        c.total += ParseClassItem(line).count.value_or(0);
    }
    if (withAll)
        c.items << AllClassesItem;
    return c;
}

// Records nextPageStart as the start of the new page, so pageStarts[p] holds where page p begins.
// For example, pageNo 1 with nextPageStart 50 sets pageStarts[2] = 50 and pageNo 2.
void StatPaging::pageForward()
{
    if (pageStarts.size() <= static_cast<size_t>(pageNo + 1))
        pageStarts.resize(static_cast<size_t>(pageNo + 2), 0);
    pageStarts[static_cast<size_t>(pageNo + 1)] = nextPageStart;
    ++pageNo;
    forward = true;
}

void StatPaging::pageBack()
{
    // Never goes below page 1. Clearing forward makes startOfPage use the stored start instead of
    // nextPageStart.
    if (pageNo > 1)
        --pageNo;
    forward = false;
}

qint64 StatPaging::startOfPage() const
{
    // Page 1 always starts at record 0; a page never stored also falls back to 0.
    if (pageNo <= 1)
        return 0;
    if (forward)
        return nextPageStart;
    return static_cast<size_t>(pageNo) < pageStarts.size() ? pageStarts[static_cast<size_t>(pageNo)] : 0;
}

StatGrid ReadRecordPage(
    const RecordPageRequest& request, StatPaging& paging, PageControls& controls, Progress& progress, Progress& found)
{
    StatGrid g;
    QFile file(ProgramFile(request.file));
    // An unopenable file returns an empty grid and leaves paging and controls untouched.
    if (!file.open(QIODevice::ReadOnly))
        return g;
    const int size = std::max(request.recordSize, 1);
    // A size that is not a whole number of records marks the file as damaged, and nothing is read.
    if (file.size() % size != 0) {
        g.damagedFile = request.file;
        controls.damagedFile = g.damagedFile;
        return g;
    }
    const qint64 records = file.size() / size;
    qint64 rows = 0;
    if (request.all) {
        rows = records;
        paging.pageCount = 1;
    } else {
        const qint64 pageSize = std::max(request.pageSize, 1);
        // Rows are capped at the class's count, and pages are rounded up. For example, classCount
        // 250 and pageSize 100 give 100 rows and 3 pages.
        rows = std::min<qint64>(pageSize, request.classCount);
        paging.pageCount
            = static_cast<int>(std::min<qint64>((request.classCount + pageSize - 1) / pageSize, INT32_MAX));
        controls.pageCountText = QString::number(std::min(paging.pageCount, MaxStatPages));
    }
    const int page = paging.pageNo;
    controls.prevCaption = PageCaption(page - 1);
    controls.prevEnabled = page >= 2;
    controls.nextCaption = PageCaption(page + 1);
    // Paging forward stops at the last page, and after MaxStatPages + 1 pages even when more
    // exist.
    controls.nextEnabled = page < MaxStatPages + 1 && page < paging.pageCount;
    // The start is clamped to the record count, so a stale start reads no rows instead of seeking
    // past the end.
    const qint64 start = std::clamp<qint64>(paging.startOfPage(), 0, records);
    paging.currentPageStart = start;
    paging.nextPageStart = ReadPageRows(file, size, start, rows, request.block, request.take, g.rows, progress, found);
    return g;
}

// The row limit counts only records that take accepts, so one page may scan many more records than
// it shows.
qint64 ReadPageRows(QFile& file, int recordSize, qint64 start, qint64 rows, int block,
    const std::function<bool(const char*, QStringList&)>& take, std::vector<QStringList>& out, Progress& progress,
    Progress& found)
{
    const qint64 records = file.size() / recordSize;
    // progress follows the records scanned, and found follows the rows kept.
    progress.setMaximum(static_cast<int>(std::min<qint64>(records, INT32_MAX)));
    progress.setPosition(0);
    found.setMaximum(static_cast<int>(std::clamp<qint64>(rows, 0, INT32_MAX)));
    found.setPosition(0);
    qint64 pos = std::clamp<qint64>(start, 0, records);
    file.seek(pos * recordSize);
    const qint64 blockSize = std::max(block, 1);
    QStringList row;
    while (static_cast<qint64>(out.size()) < rows && pos < records) {
        const QByteArray data = file.read(std::min(blockSize, records - pos) * recordSize);
        const qint64 got = data.size() / recordSize;
        // A read that yields no whole record ends the loop, so a short file cannot spin it.
        if (got == 0)
            break;
        qint64 i = 0;
        for (; i < got && static_cast<qint64>(out.size()) < rows; ++i) {
            row.clear();
            if (take(data.constData() + i * recordSize, row)) {
                out.push_back(row);
                found.setPosition(static_cast<int>(std::min<size_t>(out.size(), INT32_MAX)));
            }
        }
        // Only examined records are counted, so the returned position is just after the last
        // record taken once the page is full, and the next page resumes there.
        pos += i;
        progress.setPosition(static_cast<int>(std::min<qint64>(pos, INT32_MAX)));
    }
    return pos;
}

void FillStatGrid(QTableWidget* grid, const StatGrid& g)
{
    // The grid is hidden while it is rebuilt. Its fixed width is the sum of the column widths plus
    // extraWidth; for example, widths 20 and 30 with extraWidth 5 give 55.
    grid->hide();
    grid->clear();
    grid->setColumnCount(static_cast<int>(g.headers.size()));
    grid->setHorizontalHeaderLabels(g.headers);
    int width = 0;
    for (size_t c = 0; c < g.widths.size(); ++c) {
        grid->setColumnWidth(static_cast<int>(c), g.widths[c]);
        width += g.widths[c];
    }
    grid->setFixedWidth(width + g.extraWidth);
    grid->setRowCount(static_cast<int>(g.rows.size()));
    for (size_t r = 0; r < g.rows.size(); ++r)
        for (int c = 0; c < g.rows[r].size(); ++c)
            grid->setItem(static_cast<int>(r), c, new QTableWidgetItem(g.rows[r][c]));
    grid->show();
}

std::vector<QStringList> StatGridRows(const QTableWidget* grid)
{
    // Every row gets columnCount entries, and a cell without an item reads as an empty string.
    std::vector<QStringList> rows;
    rows.reserve(static_cast<size_t>(grid->rowCount()));
    for (int r = 0; r < grid->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid->columnCount(); ++c) {
            const QTableWidgetItem* item = grid->item(r, c);
            row << (item ? item->text() : QString());
        }
        rows.push_back(row);
    }
    return rows;
}

void SetStatGridRows(QTableWidget* grid, const std::vector<QStringList>& rows)
{
    // Rows are written over the existing ones; rows beyond the grid's row count are dropped, and
    // the row count stays the same.
    for (size_t r = 0; r < rows.size() && static_cast<int>(r) < grid->rowCount(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->setItem(static_cast<int>(r), c, new QTableWidgetItem(rows[r][c]));
}

PageControls ShowWholeGrid(QTableWidget* grid, const StatGrid& g, StatPaging& paging)
{
    FillStatGrid(grid, g);
    // The whole set is one page, so the next read starts at record 0.
    paging.currentPageStart = 0;
    PageControls controls;
    controls.damagedFile = g.damagedFile;
    return controls;
}

long long SortCellValue(const QString& cell, CellWidth width)
{
    // Unparsable text gives 0. The value is then cut to the cell width: as Byte, "300" becomes 44
    // and "-1" becomes 255.
    const long long v = QStringView(cell).trimmed().toLongLong();
    switch (width) {
    case CellWidth::Byte:
        return static_cast<uint8_t>(v);
    case CellWidth::Short:
        return static_cast<int16_t>(v);
    case CellWidth::Int:
        break;
    }
    return static_cast<int32_t>(v);
}

void SortRowsStable(std::vector<QStringList>& rows, const RowSortKey& key)
{
    // Keys are read once into fixed arrays; the rows move as whole lists.
    constexpr size_t maxColumns = 8;
    // At most eight key columns count. Cells missing from a row sort as 0, and arrays compare
    // column by column.
    const size_t columns = std::min(key.columns.size(), maxColumns);
    struct Keyed {
        std::array<long long, maxColumns> key;
        size_t row;
    };
    std::vector<Keyed> keyed(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        keyed[r].row = r;
        keyed[r].key.fill(0);
        for (size_t i = 0; i < columns; ++i) {
            const int c = key.columns[i];
            keyed[r].key[i] = SortCellValue(c < rows[r].size() ? rows[r][c] : QString(), key.width);
        }
    }
    std::stable_sort(keyed.begin(), keyed.end(),
        [&key](const Keyed& a, const Keyed& b) { return key.descending ? b.key < a.key : a.key < b.key; });
    std::vector<QStringList> sorted;
    sorted.reserve(rows.size());
    for (const Keyed& k : keyed)
        sorted.push_back(std::move(rows[k.row]));
    rows = std::move(sorted);
}

std::optional<QByteArray> ReadResultFile(const QString& name)
{
    // Only an unopenable file gives nothing; an empty file gives an empty array.
    QFile f(ProgramFile(name));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

QStringList CombinationRow(const char* record, int k)
{
    // The row holds k unsigned bytes, followed by the two 16-bit values in the last four bytes of
    // a record of CombinationRecordSize(k) bytes.
    const ByteReader r(record);
    QStringList row;
    row.reserve(k + 2);
    for (int j = 0; j < k; ++j)
        row << QString::number(r.u8(j));
    const int at = CombinationRecordSize(k) - 4;
    row << QString::number(r.i16(at)) << QString::number(r.i16(at + 2));
    return row;
}

StatGrid ReadNumberStatsFile(const QString& file, int numbers)
{
    StatGrid g { { QStringLiteral("Čís"), QStringLiteral("Čet"), QStringLiteral("Nep"), QStringLiteral("Zas"),
                     QStringLiteral("Rozdíl"), QStringLiteral("Body") },
        { 20, 30, 28, 28, 35, 35 }, {}, {} };
    // Headers and widths are set even when the file is missing; a missing file gives no rows and
    // is not marked damaged.
    const auto data = ReadResultFile(file);
    if (!data)
        return g;
    constexpr int recordSize = 10;
    // The file must hold exactly numbers records of ten bytes, with record n starting with byte n
    // + 1. For example, 80 numbers need 800 bytes.
    bool ok = data->size() == numbers * recordSize;
    for (int n = 0; ok && n < numbers; ++n)
        ok = ByteReader(data->constData() + n * recordSize).u8(0) == static_cast<unsigned>(n + 1);
    if (!ok) {
        g.damagedFile = file;
        return g;
    }
    for (int n = 0; n < numbers; ++n) {
        const ByteReader r(data->constData() + n * recordSize);
        g.rows.push_back({ QString::number(r.u8(0)), QString::number(r.i16(6)), QString::number(r.i16(2)),
            QString::number(r.u8(5)), QString::number(r.u8(4)), QString::number(r.i16(8)) });
    }
    return g;
}

const QString& NumberText(int v)
{
    // The texts of the small numbers every statistics grid shows, made once and shared.
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(10000);
        for (int i = 0; i < 10000; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    // Values outside 0..9999 share one buffer per thread, so the reference returned for them is
    // valid only until the next such call on the same thread.
    static thread_local QString other;
    if (v >= 0 && v < static_cast<int>(texts.size()))
        return texts[static_cast<size_t>(v)];
    other = QString::number(v);
    return other;
}
