/*
 * Builds the single band report TTiskA and the three prints that use it: single-number statistics,
 * the plain clipboard, and the Sportka/5 ze 40 clipboard. Each print fills a ReportRowBuffer,
 * passes it through a buffer table into the static PrintBuffer, builds a TTiskA on that buffer and
 * registers it in TiskA. A setup function then switches the layout. The constructor builds both
 * row bands, QRBand5 (clipboard fields, Detail) and QRBand3 (statistics fields, Summary). The
 * statistics layout swaps their types and hides QRBand5. The clipboard layouts hide QRBand3. The
 * form lives for one print or preview.
 */
#include "reports/F_TiskA.h"

#include "common/Games.h"
#include "platform/Table.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"

#include <array>
#include <memory>

namespace
{
// Field names of the buffer, in the order of each half of the statistics layout.
const std::array<QString, 7> LeftStats { QStringLiteral("Por1"), QStringLiteral("Cis1"), QStringLiteral("Cet1"),
    QStringLiteral("Nep1"), QStringLiteral("Zas1"), QStringLiteral("Roz1"), QStringLiteral("Bod1") };
// Index 0 (Por) is the place and is set from the line counter. FillNumberStatsBuffer fills indexes
// 1..6 from grid columns 0..5.
const std::array<QString, 7> RightStats { QStringLiteral("Por2"), QStringLiteral("Cis2"), QStringLiteral("Cet2"),
    QStringLiteral("Nep2"), QStringLiteral("Zas2"), QStringLiteral("Roz2"), QStringLiteral("Bod2") };
// Where the clipboard print puts the ten numbers of a left-half and a right-half row.
const std::array<QString, 10> LeftNumbers { QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3"),
    QStringLiteral("C4"), QStringLiteral("C5"), QStringLiteral("C6"), QStringLiteral("Por1"), QStringLiteral("Cis1"),
    QStringLiteral("Cet1"), QStringLiteral("Nep1") };
// The right half of a clipboard line uses the buffer fields that QRBand5 places from x 451 on. The
// field names follow the band's positions, not the statistics meaning of Roz1, Zas1 and the rest.
const std::array<QString, 10> RightNumbers { QStringLiteral("Roz1"), QStringLiteral("Zas1"), QStringLiteral("Bod1"),
    QStringLiteral("Por2"), QStringLiteral("Cis2"), QStringLiteral("Cet2"), QStringLiteral("Nep2"),
    QStringLiteral("Roz2"), QStringLiteral("Zas2"), QStringLiteral("Bod2") };

QString cell(const QStringList& row, int column)
{
    // A missing column reads as an empty string, so short rows print blanks.
    return column < row.size() ? row[column] : QString();
}

void hideFields(TQRBand& band)
{
    for (TQRElement& e : band.elements)
        e.visible = false;
}

void runPrint(TTiskA& form)
{
    HourGlass busy;
    form.QuickReport1.Print();
}
} // namespace

TTiskA::TTiskA(const ReportRows* buffer)
{
    TQuickRep& r = QuickReport1;
    r.dataSet = buffer;
    r.documentName = QStringLiteral("Kvelor - tisk");
    const QFont normal = ReportFont(8);
    const QFont bold = ReportFont(8, true);

    // QRBand1 carries no elements; it only takes 17 units at the top of each page.
    r.addBand(QStringLiteral("QRBand1"), ReportBandType::PageHeader, 17);

    TQRBand& head = r.addBand(QStringLiteral("QRBand2"), ReportBandType::PageHeader, 80);
    head.addLabel(QStringLiteral("QRLabel2"), 22, 8, QString(), ReportFont(10, true)).height = 16;
    head.addLabel(QStringLiteral("QRLabel3"), 22, 32, QString(), bold).height = 13;
    head.addLabel(QStringLiteral("QRLabel4"), 639, 36, QStringLiteral("Strana : "), normal);
    head.addSysData(QStringLiteral("QRSysData1"), 679, 36, ReportSysData::PageNumber, normal);
    head.addLabel(QStringLiteral("QRLabel7"), 22, 60, StatsColumnHeading, bold);
    head.addLabel(QStringLiteral("QRLabel1"), 406, 60, StatsColumnHeading, bold);
    head.addShape(QStringLiteral("QRShape1"), 19, 76, 695, 1, ReportShape::HorLine);

    // The clipboard band: the place, ten numbers and the win for each half, 24 fields in all.
    TQRBand& clip = r.addBand(QStringLiteral("QRBand5"), ReportBandType::Detail, 14);
    struct Field {
        const char* name;
        int x, width;
    };
    const Field clipFields[] = {
        { "P1", 21, 32 },
        { "C1", 67, 15 },
        { "C2", 92, 15 },
        { "C3", 117, 15 },
        { "C4", 142, 15 },
        { "C5", 167, 15 },
        { "C6", 192, 15 },
        { "Por1", 217, 15 },
        { "Cis1", 242, 15 },
        { "Cet1", 267, 15 },
        { "Nep1", 292, 15 },
        { "Vyh1", 317, 41 },
        { "P2", 404, 34 },
        { "Roz1", 451, 15 },
        { "Zas1", 476, 15 },
        { "Bod1", 501, 15 },
        { "Por2", 526, 15 },
        { "Cis2", 551, 15 },
        { "Cet2", 576, 15 },
        { "Nep2", 601, 16 },
        { "Roz2", 626, 15 },
        { "Zas2", 651, 15 },
        { "Bod2", 676, 15 },
        { "Vyh2", 701, 41 },
    };
    for (const Field& f : clipFields)
        clip.addField(QStringLiteral("Clip") + QLatin1String(f.name), f.x, 0, f.width, QLatin1String(f.name), normal);

    // The statistics band starts as Summary; only SetUpNumberStatsLayout turns it into the per-row
    // Detail band.
    TQRBand& stats = r.addBand(QStringLiteral("QRBand3"), ReportBandType::Summary, 14);
    const Field statFields[] = {
        { "Por1", 28, 25 },
        { "Cis1", 65, 25 },
        { "Cet1", 102, 33 },
        { "Nep1", 149, 31 },
        { "Zas1", 207, 29 },
        { "Roz1", 254, 27 },
        { "Bod1", 288, 28 },
        { "Por2", 413, 25 },
        { "Cis2", 450, 25 },
        { "Cet2", 487, 33 },
        { "Nep2", 539, 31 },
        { "Zas2", 592, 29 },
        { "Roz2", 639, 27 },
        { "Bod2", 674, 28 },
    };
    for (const Field& f : statFields)
        stats.addField(QStringLiteral("Stat") + QLatin1String(f.name), f.x, 0, f.width, QLatin1String(f.name), normal);

    r.addBand(QStringLiteral("QRBand4"), ReportBandType::Summary, 19);
}

TTiskA::~TTiskA()
{
    if (TiskA == this)
        TiskA = nullptr;
}

ReportRowBuffer& PrintBuffer()
{
    // The buffer lives for the whole program; each print replaces its content before building a
    // form on it.
    static ReportRowBuffer buffer;
    return buffer;
}

ReportRowBuffer ThroughBufferTable(const ReportRowBuffer& rows, TTable* table)
{
    // With no table, or an inactive one, the rows come back unchanged.
    if (!table || !table->Active())
        return rows;
    {
        // The transaction covers the emptying and all appends, and it ends before the rows are
        // read back.
        Transaction tx;
        table->EmptyTable();
        for (int r = 0; r < rows.rowCount(); ++r) {
            table->Append();
            const QHash<QString, QString>& fields = rows.row(r);
            for (auto it = fields.begin(); it != fields.end(); ++it)
                table->FieldByName(it.key()).SetAsString(it.value());
            table->Post();
        }
    }
    ReportRowBuffer stored;
    // Reading the table back makes the printed rows exactly what the table holds, with every table
    // field present in each row.
    for (table->First(); !table->Eof(); table->Next()) {
        stored.append();
        for (int i = 0; i < table->FieldCount(); ++i)
            stored.set(table->Fields(i).FieldName(), table->Fields(i).AsString());
    }
    return stored;
}

void FillNumberStatsBuffer(ReportRowBuffer& buffer, const std::vector<QStringList>& rows, int numbers)
{
    buffer.clear();
    static const QStringList empty;
    const int half = (numbers + 1) / 2;
    for (int i = 1; i <= half; ++i) {
        buffer.append();
        buffer.set(QStringLiteral("Por1"), QStringLiteral("%1.").arg(i));
        const bool right = i + half <= numbers;
        buffer.set(QStringLiteral("Por2"), right ? QStringLiteral("%1.").arg(i + half) : QString());
        // Grid rows that are missing give empty cells, not an error.
        const QStringList& l = size_t(i - 1) < rows.size() ? rows[size_t(i - 1)] : empty;
        const QStringList& r = right && size_t(i + half - 1) < rows.size() ? rows[size_t(i + half - 1)] : empty;
        for (int c = 0; c < 6; ++c) {
            // Grid column c goes to field c+1: column 0 to Cis, column 5 to Bod.
            buffer.set(LeftStats[size_t(c + 1)], cell(l, c));
            buffer.set(RightStats[size_t(c + 1)], cell(r, c));
        }
    }
}

void FillClipboardBuffer(ReportRowBuffer& buffer, const std::vector<QStringList>& rows)
{
    buffer.clear();
    const int n = static_cast<int>(rows.size());
    // For n = 5: b = 2, h = 3, so the lines are (1,4) and (2,5), then 3 alone on the left. For n =
    // 4: (1,3) and (2,4). n = 0 gives no lines.
    const int b = n / 2;
    const int h = b + n % 2;
    auto left = [&](int i) {
        buffer.set(QStringLiteral("P1"), QStringLiteral("%1.").arg(i));
        const QStringList& row = rows[size_t(i - 1)];
        for (int c = 0; c < 10; ++c)
            buffer.set(LeftNumbers[size_t(c)], cell(row, c));
        // Column 10 is not printed; column 11 is the win.
        buffer.set(QStringLiteral("Vyh1"), cell(row, 11));
    };
    for (int i = 1; i <= b; ++i) {
        buffer.append();
        left(i);
        buffer.set(QStringLiteral("P2"), QStringLiteral("%1.").arg(i + h));
        const QStringList& row = rows[size_t(i + h - 1)];
        for (int c = 0; c < 10; ++c)
            buffer.set(RightNumbers[size_t(c)], cell(row, c));
        buffer.set(QStringLiteral("Vyh2"), cell(row, 11));
    }
    if (n % 2 == 1) {
        buffer.append();
        left(h);
    }
}

void SetUpNumberStatsLayout(TTiskA& form, const NumberStatsPrint& p)
{
    TQuickRep& r = form.QuickReport1;
    // Statistics rows now print one per buffer row. The clipboard band becomes Summary with its
    // fields hidden, so it prints nothing.
    r.band(QStringLiteral("QRBand3")).type = ReportBandType::Detail;
    TQRBand& clip = r.band(QStringLiteral("QRBand5"));
    clip.type = ReportBandType::Summary;
    hideFields(clip);
    r.element(QStringLiteral("QRLabel2")).text
        = p.panelCaption + QStringLiteral(" - rozmezí od ") + p.from + QStringLiteral(" do ") + p.to;
    // The four percentages come from the settings' weights as NumberStatsPrintOf copied them.
    r.element(QStringLiteral("QRLabel3")).text
        = QStringLiteral("Četnost %1 % - Nepadlo %2 % - Za sebou %3 % - Rozdíl %4 %")
              .arg(p.vypC)
              .arg(p.vypN)
              .arg(p.vypZ)
              .arg(p.vypR);
}

// What the clipboard prints of every game set alike: no statistics fields, the title, the progress.
static void SetUpClipboardTitle(TQuickRep& r, int n, const QString& gameName)
{
    // In the clipboard layouts the statistics band stays Summary; hiding its fields leaves it
    // blank.
    hideFields(r.band(QStringLiteral("QRBand3")));
    r.element(QStringLiteral("QRLabel2")).text
        = QStringLiteral("Schránka čísel hra %1 - celkem %2 vět").arg(gameName).arg(n);
    r.element(QStringLiteral("QRLabel3")).visible = false;
    // The progress window appears only above 500 rows.
    r.showProgress = n > ClipboardProgressRows;
}

void SetUpClipboardLayout(TTiskA& form, int n, const QString& gameName)
{
    TQuickRep& r = form.QuickReport1;
    SetUpClipboardTitle(r, n, gameName);
    r.element(QStringLiteral("QRLabel7")).text
        = QStringLiteral("pořadí    č.1   č.2    č.3   č.4   č.5   č.6   č.7    č.8   č.9  č.10     výhra");
    r.element(QStringLiteral("QRLabel1")).text
        = QStringLiteral("pořadí    č.1    č.2   č.3   č.4    č.5   č.6   č.7   č.8    č.9   č.10     výhra");
    // The rule under the headings is widened from 695 to 730 to cover the clipboard columns up to
    // the right win field.
    r.element(QStringLiteral("QRShape1")).width = 730;
}

// The report buffer of the open game (Šťastných 10 when none is open): "Tisk.db" while the game's
// tables are open.
static TTable* bufferTable()
{
    // RegisteredDataSets is indexed by the game's enum value.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    return RegisteredDataSets[static_cast<int>(g)].Table;
}

NumberStatsPrint NumberStatsPrintOf(std::vector<QStringList> rows, const QString& caption, int numbers)
{
    NumberStatsPrint p;
    p.rows = std::move(rows);
    p.panelCaption = caption;
    p.numbers = numbers;
    // Without Settings, the period stamps stay empty and all four weights stay 0.
    if (Settings) {
        p.from = Settings->Od[1];
        p.to = Settings->Do[1];
        p.vypC = Settings->VypC;
        p.vypN = Settings->VypN;
        p.vypZ = Settings->VypZ;
        p.vypR = Settings->VypR;
    }
    return p;
}

// The statistics layout filled through the buffer table; the form lives for one print or preview.
static std::unique_ptr<TTiskA> numberStatsForm(const NumberStatsPrint& p)
{
    ReportRowBuffer rows;
    FillNumberStatsBuffer(rows, p.rows, p.numbers);
    PrintBuffer() = ThroughBufferTable(rows, bufferTable());
    // The form points into PrintBuffer, so the buffer must not be reassigned while this form
    // lives.
    auto form = std::make_unique<TTiskA>(&PrintBuffer());
    TiskA = form.get();
    SetUpNumberStatsLayout(*form, p);
    return form;
}

void PrintNumberStats(const NumberStatsPrint& p)
{
    // The temporary form is destroyed at the end of this statement, which also clears TiskA.
    runPrint(*numberStatsForm(p));
}

void PreviewNumberStats(const NumberStatsPrint& p)
{
    std::unique_ptr<TTiskA> form;
    {
        // The preview is the user's to browse: the hourglass covers only the filling.
        HourGlass busy;
        form = numberStatsForm(p);
    }
    form->QuickReport1.Preview();
}

bool PrintClipboard(const std::vector<QStringList>& rows, const QString& gameName)
{
    // An empty clipboard, or one whose first row has an empty first cell, returns false without
    // building a buffer or a form.
    if (rows.empty() || cell(rows.front(), 0).isEmpty())
        return false;
    ReportRowBuffer buffer;
    FillClipboardBuffer(buffer, rows);
    PrintBuffer() = ThroughBufferTable(buffer, bufferTable());
    auto form = std::make_unique<TTiskA>(&PrintBuffer());
    TiskA = form.get();
    SetUpClipboardLayout(*form, static_cast<int>(rows.size()), gameName);
    runPrint(*form);
    return true;
}

namespace
{
// A tier clipboard row's fields of the buffer: P, the numbers, the sum, the win.
struct TierSide {
    const char* place;
    std::array<const char*, 6> numbers;
    const char* sum;
    const char* win;
};
struct TierPrintLayout {
    TierSide left, right;
    const char* leftHeading;
    const char* rightHeading;
    const char* leftSumField; // the two sum fields are three digits wide
    const char* rightSumField;
};
constexpr TierPrintLayout SportkaTierPrint {
    { "P1", { "C1", "C2", "C3", "C4", "C5", "C6" }, "Por1", "Cet1" },
    { "P2", { "Roz1", "Zas1", "Bod1", "Por2", "Cis2", "Cet2" }, "Nep2", "Zas2" },
    "pořadí   č.1    č.2    č.3   č.4    č.5   č.6  suma    výhra",
    "pořadí   č.1    č.2    č.3   č.4    č.5   č.6  suma    výhra",
    "ClipPor1",
    "ClipNep2",
};
// 5 ze 40 has five numbers; the nullptr ends SetTierSide's loop, so C6 and Cet2 carry the sums.
constexpr TierPrintLayout Ze40TierPrint {
    { "P1", { "C1", "C2", "C3", "C4", "C5", nullptr }, "C6", "Cis1" },
    { "P2", { "Roz1", "Zas1", "Bod1", "Por2", "Cis2", nullptr }, "Cet2", "Roz2" },
    "pořadí    č.1   č.2   č.3   č.4    č.5    suma   výhra",
    "pořadí    č.1   č.2   č.3   č.4   č.5    suma    výhra",
    "ClipC6",
    "ClipCet2",
};

const TierPrintLayout& TierPrintOf(GameId game)
{
    return game == GameId::Ze40 ? Ze40TierPrint : SportkaTierPrint;
}

void SetTierSide(ReportRowBuffer& buffer, const TierSide& side, int place, const ClipboardRecord& row)
{
    buffer.set(QLatin1String(side.place), QStringLiteral("%1.").arg(place));
    // The loop stops at the first null name. A number of 0 prints as an empty cell.
    for (size_t c = 0; c < side.numbers.size() && side.numbers[c]; ++c)
        buffer.set(QLatin1String(side.numbers[c]), row.Numbers[c] ? QString::number(row.Numbers[c]) : QString());
    // The sum is always printed, 0 included.
    buffer.set(QLatin1String(side.sum), QString::number(row.Suma));
    buffer.set(QLatin1String(side.win), row.WinText);
}
} // namespace

void FillTierClipboardBuffer(ReportRowBuffer& buffer, const ClipboardRows& rows, GameId game)
{
    const TierPrintLayout& layout = TierPrintOf(game);
    buffer.clear();
    const int n = static_cast<int>(rows.size());
    const int b = n / 2;
    // Same split as FillClipboardBuffer: for n = 3, lines (1,3) and then 2 alone on the left.
    const int h = b + n % 2;
    for (int i = 1; i <= b; ++i) {
        buffer.append();
        SetTierSide(buffer, layout.left, i, rows[size_t(i - 1)]);
        SetTierSide(buffer, layout.right, i + h, rows[size_t(i + h - 1)]);
    }
    if (n % 2 == 1) {
        buffer.append();
        SetTierSide(buffer, layout.left, h, rows[size_t(h - 1)]);
    }
}

void SetUpTierClipboardLayout(TTiskA& form, int n, const QString& gameName, GameId game)
{
    const TierPrintLayout& layout = TierPrintOf(game);
    TQuickRep& r = form.QuickReport1;
    SetUpClipboardTitle(r, n, gameName);
    r.element(QStringLiteral("QRLabel7")).text = QString::fromUtf8(layout.leftHeading);
    r.element(QStringLiteral("QRLabel1")).text = QString::fromUtf8(layout.rightHeading);
    // The two sum fields are widened to 24 from the 15 or 16 the constructor gives them.
    r.element(QLatin1String(layout.leftSumField)).width = 24;
    r.element(QLatin1String(layout.rightSumField)).width = 24;
}

bool PrintTierClipboard(const ClipboardRows& rows, const QString& gameName, TTable* bufferTable, GameId game)
{
    if (IsClipboardEmpty(rows))
        return false;
    ReportRowBuffer buffer;
    FillTierClipboardBuffer(buffer, rows, game);
    // Unlike PrintClipboard, the buffer table is the caller's, and it may be null.
    PrintBuffer() = ThroughBufferTable(buffer, bufferTable);
    auto form = std::make_unique<TTiskA>(&PrintBuffer());
    TiskA = form.get();
    SetUpTierClipboardLayout(*form, static_cast<int>(rows.size()), gameName, game);
    runPrint(*form);
    return true;
}
