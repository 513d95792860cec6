/*
 * Gives every mark of the Sportka and 5 ze 40 ticket its position, works out which marks a ticket
 * needs, and prints the marked bets of a table. Number marks are 50·(panel−1)+n in the eight
 * panels. The multiples of 50 up to 350 and the ids 400..409 are the side marks, placed by their
 * own table. PrintMarkedLottoBets reads every row first, groups marked bets into tickets, and
 * reuses one lazily built TSptkT for each ticket: erase, show, set offsets, print. A bet is marked
 * printed only after its ticket prints.
 */
#include "reports/F_SptkT.h"

#include "common/Bets.h"
#include "platform/Errors.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "reports/TicketForm.h"

#include <algorithm>
#include <memory>

namespace
{
// The top-left corners of the eight number panels.
constexpr std::array<QPoint, LottoTicketPanels> PanelCorner { { { 3, 88 }, { 81, 88 }, { 159, 88 }, { 238, 88 },
    { 3, 313 }, { 81, 313 }, { 159, 313 }, { 238, 313 } } };
// Within a panel: the four columns and thirteen rows of the numbers.
constexpr std::array<int, 4> PanelColumn { 0, 15, 31, 47 };
// Thirteen rows of four columns hold 1..49; 49 is row 12, column 0.
constexpr std::array<int, 13> PanelRow { 0, 15, 30, 45, 60, 75, 89, 104, 119, 134, 149, 164, 179 };
// The number 25 sits a pixel lower than its row.
constexpr int Number25Top = 90;

struct SideMark {
    int id;
    QPoint at;
};
// The marks beside the panels: draw day, game, system size, draw days, Šance refused.
constexpr std::array<SideMark, 17> SideMarks { { { 50, { 316, 88 } }, { 100, { 316, 103 } }, { 150, { 316, 118 } },
    { 200, { 316, 163 } }, { 250, { 331, 163 } }, { 300, { 345, 163 } }, { 350, { 316, 177 } }, { 400, { 331, 177 } },
    { 401, { 345, 177 } }, { 402, { 316, 192 } }, { 403, { 331, 192 } }, { 404, { 345, 192 } }, { 405, { 316, 252 } },
    { 406, { 316, 267 } }, { 407, { 316, 282 } }, { 408, { 316, 297 } }, { 409, { 316, 343 } } } };

constexpr int SundayMark = 50, WednesdayMark = 100, Ze40GameMark = 150, NoSanceMark = 409;
// System sizes 6..14.
constexpr std::array<int, 9> SystemMark { 200, 250, 300, 350, 400, 401, 402, 403, 404 };
// Draw days 6, 3, 2, 1 taken greedily, and their marks.
constexpr std::array<std::pair<int, int>, 4> DrawDayMark { { { 6, 408 }, { 3, 407 }, { 2, 406 }, { 1, 405 } } };

constexpr int SptkBandHeight = 640; // 517 pixels wide

int plainSystem(GameId game)
{
    return game == GameId::Ze40 ? 5 : 6;
}

int maxNumber(GameId game)
{
    return game == GameId::Ze40 ? 40 : 49;
}
} // namespace

int LottoNumberMark(int panel, int n)
{
    // Panel 3, number 7 gives 107. Numbers stay at 49 or below, so the panel's multiple of 50 is
    // left to a side mark.
    return 50 * (panel - 1) + n;
}

QPoint LottoTicketMarkPosition(int id)
{
    // The side table is searched first because its ids lie inside and above the number ranges.
    for (const SideMark& m : SideMarks)
        if (m.id == id)
            return m.at;
    // Ids above 399 and multiples of 50 that the side table lacks get a null point.
    if (id < 1 || id > LottoTicketMarkCount - 10 || id % 50 == 0)
        return {};
    // Id 107 gives panel 2 (0-based) and n = 7, so column 2 and row 1, at PanelCorner[2] + (31,
    // 15) = (190, 103).
    const int panel = (id - 1) / 50; // 0-based
    const int n = id - 50 * panel;
    const int column = (n - 1) % 4, row = (n - 1) / 4;
    // Number 25 is column 0, row 6, and is placed at 90 instead of 89.
    const int top = n == 25 ? Number25Top : PanelRow[size_t(row)];
    return PanelCorner[size_t(panel)] + QPoint(PanelColumn[size_t(column)], top);
}

std::vector<int> LottoTicketMarks(const LottoTicket& t)
{
    std::vector<int> out;
    // 5 ze 40 gets the game mark and never a weekday mark. Sportka gets one only when a valid date
    // falls on a Sunday or Wednesday.
    if (t.game == GameId::Ze40) {
        out.push_back(Ze40GameMark);
    } else if (t.date.isValid()) {
        if (t.date.dayOfWeek() == Qt::Sunday)
            out.push_back(SundayMark);
        else if (t.date.dayOfWeek() == Qt::Wednesday)
            out.push_back(WednesdayMark);
    }
    // A system mark is set only above the game's plain count. For Sportka that is 7..14, for 5 ze
    // 40 it is 6..14; system 9 gives SystemMark[3] = 350.
    if (t.system > plainSystem(t.game) && t.system >= 6 && t.system <= 14)
        out.push_back(SystemMark[size_t(t.system - 6)]);
    // Each mark is taken at most once. For 5: 3 (407), then 2 (406). For 12: all four marks. For
    // 13: the same four marks, leaving 1 day without a mark.
    int l = t.drawDays;
    for (const auto& [days, mark] : DrawDayMark)
        if (l >= days) {
            out.push_back(mark);
            l -= days;
        }
    if (!t.sance)
        out.push_back(NoSanceMark);
    // Panels past the eighth are ignored. Zero and out-of-range numbers give no mark.
    for (size_t k = 0; k < t.panels.size() && k < size_t(LottoTicketPanels); ++k)
        for (int n : t.panels[k])
            if (n >= 1 && n <= maxNumber(t.game))
                out.push_back(LottoNumberMark(int(k) + 1, n));
    // Sorting and removing duplicates gives ascending ids; a number repeated within a bet yields
    // one mark.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TSptkT::TSptkT(int znak)
{
    BuildTicketReport(
        QuickReport1, LottoTicketName, SptkBandHeight, LottoTicketMarkCount, LottoTicketMarkPosition, znak);
}

void TSptkT::Erase()
{
    EraseTicketMarks(QuickReport1);
}

void TSptkT::Show(const LottoTicket& t)
{
    ShowTicketMarks(QuickReport1, LottoTicketMarks(t));
}

void TSptkT::SetOffsets(int left, int top)
{
    SetTicketOffsets(QuickReport1, left, top);
}

std::vector<int> TSptkT::ShownMarks() const
{
    return ShownTicketMarks(QuickReport1);
}

namespace
{
struct LottoMarkedBet {
    TBookmark where;
    bool marked = false;
    int drawDays = 0, system = 0;
    QString sance;
    QDate date;
    std::array<int, 14> numbers {};
};

LottoMarkedBet readLottoBet(TTable& bets)
{
    LottoMarkedBet m;
    // The bookmark lets the row be marked printed later, after the cursor has moved on.
    m.where = bets.GetBookmark();
    m.marked = bets.FieldByName(QStringLiteral("Tisk")).AsString() == QLatin1String("A");
    for (int i = 0; i < 14; ++i) {
        const TField& f = bets.FieldByName(QStringLiteral("C%1").arg(i + 1));
        // A null number field is read as 0, the empty value.
        m.numbers[size_t(i)] = f.IsNull() ? 0 : f.AsInteger();
    }
    m.drawDays = bets.FieldByName(QStringLiteral("Losovat")).AsInteger();
    m.system = bets.FieldByName(QStringLiteral("System")).AsInteger();
    m.sance = bets.FieldByName(QStringLiteral("Sance")).AsString();
    m.date = bets.FieldByName(QStringLiteral("Datum")).AsDate();
    return m;
}

} // namespace

int PrintMarkedLottoBets(GameId game, TTable& bets, const LottoTicketSettings& settings, const TicketPrinter& printer)
{
    std::vector<LottoMarkedBet> rows;
    {
        // All rows are read up front, with controls disabled, so the printing loop does not depend
        // on the cursor. The cursor is then returned to the first row.
        ControlsDisabledScope frozen(bets);
        for (bets.First(); !bets.Eof(); bets.Next())
            rows.push_back(readLottoBet(bets));
        bets.First();
    }
    // With no marked bet, a message is shown and 0 is returned before any print run is opened.
    const bool anyMarked = std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.marked; });
    if (!anyMarked) {
        MessageDlg(LottoNoMarkedBetText, MsgType::Information, mbOK);
        return 0;
    }
    TicketRun run(LottoTicketName, printer);
    // When the run is not ready, nothing prints and 0 is returned.
    if (!run.Ready())
        return 0;
    const int plain = plainSystem(game);
    std::unique_ptr<TSptkT> form;
    const TicketFormScope shown(SptkT);
    int tickets = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i].marked)
            continue;
        std::vector<size_t> held { i };
        // Only a plain bet collects partners: later marked plain bets with the same draw days,
        // Šance text and date, until eight panels are filled. A system bet stays alone.
        if (rows[i].system == plain)
            for (size_t j = i + 1; j < rows.size() && held.size() < size_t(LottoTicketPanels); ++j) {
                const LottoMarkedBet& b = rows[j];
                if (b.marked && b.system == plain && b.drawDays == rows[i].drawDays && b.sance == rows[i].sance
                    && b.date == rows[i].date)
                    held.push_back(j);
            }
        // The question comes before each ticket; any answer but Yes ends the run with the tickets
        // printed so far.
        if (MessageDlg(LottoNextTicketQuestion, MsgType::Information, mbYesNo) != mrYes)
            break;
        LottoTicket t;
        t.game = game;
        t.date = rows[i].date;
        t.system = rows[i].system;
        t.drawDays = rows[i].drawDays;
        // Šance is on for any text but exactly "N", including an empty one.
        t.sance = rows[i].sance != QLatin1String("N");
        for (size_t k : held)
            t.panels.push_back(rows[k].numbers);
        // The form is built on the first ticket and reused; Erase clears the previous ticket's
        // marks.
        if (!form)
            form = std::make_unique<TSptkT>(settings.znak);
        SptkT = form.get();
        form->Erase();
        form->Show(t);
        form->SetOffsets(settings.left, settings.top);
        if (!run.Print(form->QuickReport1))
            break; // not printed: every mark stays
        std::vector<TBookmark> printed;
        for (size_t k : held) {
            printed.push_back(rows[k].where);
            // Clearing marked keeps each grouped partner from starting or joining a later ticket.
            rows[k].marked = false;
        }
        MarkBetsPrinted(bets, printed);
        ++tickets;
    }
    // The cursor is left on the first row whatever ended the loop.
    bets.First();
    return tickets;
}
