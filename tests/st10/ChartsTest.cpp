/*
 * Checks the chart builders through the ChartScene each returns. NumberChart draws one bar per
 * number, either by frequency or ordered by value. GapChart draws one number's day gaps inside a
 * window or panel frame. WinChart draws a player's fictive and cash fund lines. Each builder can
 * fill a state struct, and the matching readout (NumberChartReadout, GapChartReadout,
 * WinChartMoneyReadout, WinChartDateReadout) turns a mouse coordinate back into a level, amount or
 * date from that state, so every readout test builds its chart first. The helpers pick texts and
 * lines out of a scene by x position, pen width and colour.
 */
#include "common/Charts.h"

#include "platform/Dates.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Texts of the level column (x = 8) of a scene.
std::multiset<QString> levelLabels(const ChartScene& s)
{
    // A multiset rather than a set, so a level labelled twice counts as 2 and fails the equality
    // checks against the expected labels.
    std::multiset<QString> out;
    for (const ChartText* t : s.textsAt(8))
        out.insert(t->text);
    return out;
}

// The coloured bars of a scene (pen wider than 1).
std::vector<ChartLine> bars(const ChartScene& s)
{
    // Selects by pen width alone, so the exact bar counts below (80, 3, 1) depend on no other line
    // in these scenes being wider than 1.
    std::vector<ChartLine> out;
    for (const ChartLine& l : s.lines)
        if (l.width > 1)
            out.push_back(l);
    return out;
}

// Returns the first wide line that starts at x, or nullptr; an x off by a single pixel also reads
// as no bar, so expected positions must be exact.
const ChartLine* barAt(const ChartScene& s, int x)
{
    for (const ChartLine& l : s.lines)
        if (l.width > 1 && l.a.x() == x)
            return &l;
    return nullptr;
}
} // namespace

TEST(Charts, LevelStep)
{
    // Each pair is a span of levels and the label step LevelStep must give for it; pairs such as
    // 9/10 and 44/45 sit on either side of a change of step.
    const std::pair<int, int> cases[]
        = { { 0, 1 }, { 9, 1 }, { 10, 5 }, { 44, 5 }, { 45, 10 }, { 90, 15 }, { 287, 35 }, { 315, 40 }, { 1000, 125 } };
    for (auto [span, step] : cases)
        EXPECT_EQ(LevelStep(span), step) << "span " << span;
}

TEST(Charts, FrequenciesWithinTenLevelsLabelEveryLevel)
{
    NumberChartInput in;
    in.kind = NumberChartKind::CetN;
    // For n = 1..80, n % 10 takes each remainder eight times, so each value 20..29 belongs to
    // exactly eight numbers.
    for (int n = 1; n <= 80; ++n)
        in.values.push_back(20 + n % 10); // 20..29
    NumberChartState st;
    const ChartScene s = NumberChart(in, &st);
    ASSERT_TRUE(st.drawn);
    EXPECT_EQ(st.lo, 20);
    EXPECT_EQ(st.hi, 29);
    // The sum is 8 × 245 = 1960 over 80 numbers, which gives an integer average of 24 (24.5
    // truncated).
    EXPECT_EQ(st.average, (8 * (20 + 29) * 10 / 2) / 80);
    std::multiset<QString> expected;
    for (int v = 20; v <= 29; ++v)
        expected.insert(QString::number(v));
    EXPECT_EQ(levelLabels(s), expected);
    // Bars: 80 of them, 5 pixels wide, above the average in the second colour.
    ASSERT_EQ(bars(s).size(), 80u);
    // Ten levels, 20 through 29 inclusive, share 230 pixels, so each level is 23 pixels tall.
    const double u = 230.0 / (30 - 20);
    for (int n : { 1, 9, 10 }) {
        // For n = 1 this gives x = 34 and value 21, so the top is 252 − int(23 × 2) = 206; n = 10
        // has value 20 and stands one level high.
        const int x = 23 + 11 * n, v = 20 + n % 10;
        const ChartLine* bar = barAt(s, x);
        ASSERT_NE(bar, nullptr) << n;
        EXPECT_EQ(bar->a, QPoint(x, 248));
        EXPECT_EQ(bar->b, QPoint(x, 252 - int(u * (v - 20 + 1)))) << n;
        // Values 21 and 20 fall below the average of 24 and take belowAverage; 29 is above it and
        // takes aboveAverage.
        EXPECT_EQ(bar->colour, v > st.average ? in.aboveAverage : in.belowAverage) << n;
    }
    // Readout: the level under the mouse.
    EXPECT_EQ(NumberChartReadout(st, 250 - 23 * 5), 20 + 4);
    EXPECT_FALSE(NumberChartReadout(st, 10).has_value());
}

TEST(Charts, FrequenciesOverFortyLevelsLabelLowHighAndMultiplesOfFive)
{
    NumberChartInput in;
    // n / 2 runs from 0 to 40, so the values cover the 41 levels 10..50.
    for (int n = 1; n <= 80; ++n)
        in.values.push_back(10 + n / 2); // 10..50
    NumberChartState st;
    const ChartScene s = NumberChart(in, &st);
    // Each labelled once: lo and hi by their own texts, the multiples of 5 between.
    std::multiset<QString> expected;
    for (int v = 10; v <= 50; v += 5)
        expected.insert(QString::number(v));
    EXPECT_EQ(levelLabels(s), expected);
}

TEST(Charts, ByValueOrdersLargestFirstKeepingNumberOrderOnTies)
{
    // Every number holds 1 except 5 (9), 3 (7) and 7 (7), so the order is 5 first, then the tied 3
    // and 7 in number order, then 1 and 2.
    std::vector<int> values(80, 1);
    values[4] = 9; // number 5
    values[6] = 7; // number 7
    values[2] = 7; // number 3
    const std::vector<int> order = NumberChartOrder(NumberChartKind::CetS, values);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int> { 5, 3, 7, 1, 2 }));
    NumberChartInput in;
    in.kind = NumberChartKind::CetS;
    in.values = values;
    const ChartScene s = NumberChart(in, nullptr);
    // Value texts only above even positions: position 2 (number 3, value 7), not position 1.
    const int x1 = 23 + 11, x2 = 23 + 22;
    EXPECT_TRUE(s.textsAt(x1 - 2).size() == 1); // the number 5 under the axis only
    bool seven = false;
    for (const ChartText* t : s.textsAt(x2 - 2))
        seven = seven || (t->text == QStringLiteral("7") && t->topLeft.y() < 234);
    EXPECT_TRUE(seven);
}

TEST(Charts, NoDataLeavesTheFrame)
{
    NumberChartInput in;
    // A chart of all zeros must report not drawn and keep only its two frame lines, with no texts.
    in.values.assign(80, 0);
    NumberChartState st;
    const ChartScene s = NumberChart(in, &st);
    EXPECT_FALSE(st.drawn);
    EXPECT_EQ(s.lines.size(), 2u);
    EXPECT_TRUE(s.texts.empty());
}

TEST(Charts, GapLists)
{
    struct Case {
        const char* name;
        std::vector<int> draws; // indexes that hold the number, newest = 0
        int count;
        std::vector<int> gaps;
    };
    // Each case traces GapList from the newest draw. In "newest draw" the number is held at 0 and
    // 4 of 10, giving 0 draws before index 0, 3 between (1..3) and a tail of 5 (5..9). The result
    // always has one more entry than there are held draws, ending with the tail.
    const Case cases[] = {
        { "newest draw", { 0, 4 }, 10, { 0, 3, 5 } },
        { "never drawn", {}, 7, { 7 } },
        { "two newest", { 0, 1 }, 3, { 0, 0, 1 } },
        { "oldest only", { 5 }, 6, { 5, 0 } },
    };
    for (const Case& c : cases) {
        const std::set<int> hold(c.draws.begin(), c.draws.end());
        EXPECT_EQ(GapList(c.count, [&](int i) { return hold.count(i) > 0; }), c.gaps) << c.name;
    }
}

TEST(Charts, GapChartOfANumberInTheNewestDrawHasNoBarAtTheRightEnd)
{
    // Entries run newest first: gaps[0] = 0 is the newest gap and gaps[3] = 2 is the tail beyond
    // the oldest occurrence.
    GapChartInput in;
    in.gaps = { 0, 3, 5, 2 };
    in.hi = 5;
    in.oldestDate = QStringLiteral("1.1.2020");
    in.newestDate = QStringLiteral("9.1.2020");
    GapChartState st;
    const ChartScene s = GapChart(WindowGapFrame(), in, &st);
    ASSERT_TRUE(st.drawn);
    // lo is the smallest gap up to the oldest occurrence (0); the readout level is one above.
    EXPECT_EQ(st.lo, 1);
    // Four entries split 880 pixels into steps of 220. gaps[i] stands at 27 + 220 × (4 − i), so
    // the newest entry is at 907 and the tail at 247.
    const double spacing = 880.0 / 4;
    EXPECT_EQ(barAt(s, 27 + int(spacing * 4)), nullptr); // newest entry 0: no bar
    const ChartLine* oldest = barAt(s, 27 + int(spacing * 1));
    ASSERT_NE(oldest, nullptr);
    // The tail of 2 on a scale topped at 5 is 230 / 5 × 2 = 92 pixels high, ending at y = 160.
    EXPECT_EQ(oldest->b.y(), 252 - int(230.0 / 5 * 2)); // the tail entry 2
    // Only the zero entry lacks a bar, so 3, 5 and 2 leave three bars.
    EXPECT_EQ(bars(s).size(), 3u);
    std::multiset<QString> labels;
    for (int v = 1; v <= 5; ++v)
        labels.insert(QString::number(v));
    EXPECT_EQ(levelLabels(s), labels);
    // Only the oldest date is placed at x = 20, just below the plot at y = 255.
    ASSERT_EQ(s.textsAt(20).size(), 1u);
    EXPECT_EQ(s.textsAt(20)[0]->text, QStringLiteral("1.1.2020"));
    EXPECT_EQ(s.textsAt(20)[0]->topLeft.y(), 255);
}

TEST(Charts, GapChartOfANumberNeverDrawnHasOneFullBar)
{
    // Checks the same single-gap input against both frames, so positions come from each frame's
    // own fields instead of fixed pixels.
    for (const GapChartFrame* f : { &WindowGapFrame(), &PanelGapFrame() }) {
        GapChartInput in;
        in.gaps = { 40 };
        in.hi = 40;
        GapChartState st;
        const ChartScene s = GapChart(*f, in, &st);
        const auto b = bars(s);
        ASSERT_EQ(b.size(), 1u);
        // The lone tail entry stands at the right end, 880 pixels from barX0, and reaches the full
        // plot height because the gap equals hi.
        EXPECT_EQ(b[0].a, QPoint(f->barX0 + 880, f->barBottom));
        EXPECT_EQ(b[0].b.y(), f->barTopBase - f->plotHeight);
        // Its 40 levels from 0 are labelled as any span of 40: 1, 40 and the multiples of 5.
        std::multiset<QString> expected { QStringLiteral("1"), QStringLiteral("40") };
        for (int v = 5; v < 40; v += 5)
            expected.insert(QString::number(v));
        EXPECT_EQ(levelLabels(s), expected);
    }
}

TEST(Charts, GapChartWithScaleTopZeroIsAFrame)
{
    // A scale top of 0 gives no height to divide by, so the chart stays a frame at the panel size
    // of 950 × 158.
    GapChartInput in;
    in.gaps = { 0, 0, 0 };
    in.hi = 0;
    GapChartState st;
    const ChartScene s = GapChart(PanelGapFrame(), in, &st);
    EXPECT_FALSE(st.drawn);
    EXPECT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.size, QSize(950, 158));
}

TEST(Charts, PanelGapChartSpanningFortyLevels)
{
    GapChartInput in;
    // The smallest gap, 1, makes lo 1, so labels start at 2 and rise to hi = 41.
    in.gaps = { 1, 41, 20, 3 };
    in.hi = 41;
    const ChartScene s = GapChart(PanelGapFrame(), in, nullptr);
    // lo = 1: labelled are lo + 1, hi and the multiples of 5, each once.
    std::multiset<QString> expected { QStringLiteral("2"), QStringLiteral("41") };
    for (int v = 5; v <= 40; v += 5)
        expected.insert(QString::number(v));
    EXPECT_EQ(levelLabels(s), expected);
    // With hi at 40 the top coincides with a multiple of 5, and must still be labelled only once.
    in.hi = 40; // a top on a multiple of 5 is not labelled twice
    EXPECT_EQ(levelLabels(GapChart(PanelGapFrame(), in, nullptr)).count(QStringLiteral("40")), 1u);
}

TEST(Charts, LevelLabelsDoNotStandOnTheLowestAndHighestTexts)
{
    // 689..799 in 111 levels of 2 pixels: 690 would stand 3 pixels above the text of 689.
    NumberChartInput in;
    // Number 1 holds 689, number 2 holds 799 and the rest hold 740, so the span is 111 levels over
    // about 2 pixels each.
    for (int n = 1; n <= 80; ++n)
        in.values.push_back(n == 1 ? 689 : n == 2 ? 799 : 740);
    const ChartScene s = NumberChart(in, nullptr);
    std::vector<int> ys;
    for (const ChartText* t : s.textsAt(8))
        ys.push_back(t->topLeft.y());
    std::sort(ys.begin(), ys.end());
    // Neighbouring level labels, sorted by height, must stand at least 9 pixels apart.
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_GE(ys[i] - ys[i - 1], 9) << ys[i];
    const auto labels = levelLabels(s);
    EXPECT_EQ(labels.count(QStringLiteral("689")), 1u);
    EXPECT_EQ(labels.count(QStringLiteral("690")), 0u);
    EXPECT_EQ(labels.count(QStringLiteral("705")), 1u);
}

namespace
{
// Builds WinChartValues from the points themselves. Sentinels of ±2^30 let the first point set
// every extreme. lowest and highest span both funds, and days count one per point from a fixed
// first date.
WinChartInput winInput(std::vector<WinChartPoint> pts)
{
    WinChartInput in;
    in.points = pts;
    WinChartValues& v = in.values;
    v.days = int(pts.size());
    v.fictiveLowest = v.cashLowest = v.lowest = 1 << 30;
    v.fictiveHighest = v.cashHighest = v.highest = -(1 << 30);
    for (const WinChartPoint& p : pts) {
        v.fictiveLowest = std::min(v.fictiveLowest, p.fictive);
        v.fictiveHighest = std::max(v.fictiveHighest, p.fictive);
        v.cashLowest = std::min(v.cashLowest, p.cash);
        v.cashHighest = std::max(v.cashHighest, p.cash);
    }
    v.lowest = std::min(v.fictiveLowest, v.cashLowest);
    v.highest = std::max(v.fictiveHighest, v.cashHighest);
    v.firstDate = DateToDays(QDate(2020, 1, 1));
    v.lastDate = v.firstDate + v.days - 1;
    return in;
}

// Fund lines are drawn with a 2-pixel pen; the colour tells the fictive line from the cash line.
std::vector<ChartLine> linesOf(const ChartScene& s, QColor c)
{
    std::vector<ChartLine> out;
    for (const ChartLine& l : s.lines)
        if (l.width == 2 && l.colour == c)
            out.push_back(l);
    return out;
}
} // namespace

TEST(Charts, WinChartAllNegativeHangsFromTheTop)
{
    // Fictive values −100 and −260 and cash values −50 and −130 leave 0 as the top of the range
    // and −260 as its bottom.
    WinChartInput in = winInput({ { -100, -50 }, { -260, -130 } });
    WinChartState st;
    const ChartScene s = WinChart(in, &st);
    // 260 money units over the 260 pixels from y = 10 to 270 make one unit per pixel.
    EXPECT_EQ(st.zeroY, 10);
    EXPECT_DOUBLE_EQ(st.moneyPerPixel, 1.0);
    bool zeroTop = false, lowBottom = false;
    for (const ChartText& t : s.texts) {
        // Each axis label stands 5 pixels above its line: 0 at 5 for the zero line at 10, and −260
        // at 265 for the bottom at 270.
        zeroTop = zeroTop || (t.topLeft == QPoint(2, 5) && t.colour == QColor(Qt::red) && t.text.trimmed() == "0");
        lowBottom
            = lowBottom || (t.topLeft == QPoint(2, 265) && t.colour == QColor(Qt::red) && t.text.trimmed() == "-260");
    }
    EXPECT_TRUE(zeroTop);
    EXPECT_TRUE(lowBottom);
    // The fictive line ends 260 pixels below the zero line.
    const auto fictive = linesOf(s, in.fictive);
    ASSERT_EQ(fictive.size(), 2u);
    // Two points give two segments. The first starts from 0 on the zero line at x = 40, not from
    // the first value.
    EXPECT_EQ(fictive.front().a, QPoint(40, 10));
    EXPECT_EQ(fictive.back().b, QPoint(940, 270));
}

TEST(Charts, WinChartAxisLabelsStandApart)
{
    // Extremes close to 0 at the bottom and at the top, both sides close, all negative, and a wide
    // range whose 0 lies mid-chart.
    const std::vector<std::vector<WinChartPoint>> cases
        = { { { -5, 1000 }, { 40, 900 } }, { { 5, -1000 }, { -40, -900 } }, { { -3, 2 }, { 1, -1 } },
              { { -100, -50 }, { -260, -130 } }, { { -500, 400 }, { 300, -200 } } };
    // For each case the x = 2 axis labels, sorted top to bottom, must be at least 11 pixels apart
    // and include exactly one 0. When the range crosses 0, the lowest label is the red minimum.
    for (const auto& points : cases) {
        WinChartInput in = winInput(points);
        WinChartState st;
        const ChartScene s = WinChart(in, &st);
        std::vector<const ChartText*> labels = s.textsAt(2);
        std::sort(labels.begin(), labels.end(),
            [](const ChartText* a, const ChartText* b) { return a->topLeft.y() < b->topLeft.y(); });
        const std::string range = std::to_string(st.rangeLowest) + ".." + std::to_string(st.rangeHighest);
        for (size_t i = 1; i < labels.size(); ++i)
            EXPECT_GE(labels[i]->topLeft.y() - labels[i - 1]->topLeft.y(), 11)
                << range << ": \"" << labels[i - 1]->text.trimmed().toStdString() << "\" and \""
                << labels[i]->text.trimmed().toStdString() << "\"";
        // The minimum stays in red at the bottom and a 0 is shown once.
        EXPECT_EQ(
            std::count_if(labels.begin(), labels.end(), [](const ChartText* t) { return t->text.trimmed() == "0"; }), 1)
            << range;
        if (st.rangeLowest < 0 && st.rangeHighest > 0) {
            ASSERT_FALSE(labels.empty());
            EXPECT_EQ(labels.back()->colour, QColor(Qt::red)) << range;
            EXPECT_EQ(labels.back()->text.trimmed(), QString::number(st.rangeLowest)) << range;
        }
    }
}

TEST(Charts, WinChartOfZerosIsAFlatLine)
{
    // All-zero funds still count as drawn, with the zero line at y = 140 and every cash segment
    // lying on it.
    WinChartInput in = winInput({ { 0, 0 }, { 0, 0 }, { 0, 0 } });
    WinChartState st;
    const ChartScene s = WinChart(in, &st);
    EXPECT_TRUE(st.drawn);
    EXPECT_EQ(st.zeroY, 140);
    for (const ChartLine& l : linesOf(s, in.cash))
        EXPECT_EQ(l.b.y(), st.zeroY);
    // No money levels: only the 0 beside the zero line.
    ASSERT_EQ(s.textsAt(2).size(), 1u);
    EXPECT_EQ(s.textsAt(2).front()->text.trimmed(), QStringLiteral("0"));
    // With no span of money, every y, whether above, on or below the zero line, reads 0 Kč.
    for (int y : { 20, 140, 260 })
        EXPECT_EQ(WinChartMoneyReadout(st, y), QStringLiteral("0 Kč")) << y;
}

TEST(Charts, WinChartShowsOnlyTheCheckedFund)
{
    WinChartInput in = winInput({ { 100, 1000 }, { 200, 2600 } });
    in.showCash = false;
    WinChartState st;
    const ChartScene s = WinChart(in, &st);
    // With showCash false the cash values (up to 2600) leave the range, so its top is the fictive
    // 200.
    EXPECT_EQ(st.rangeHighest, 200);
    EXPECT_TRUE(linesOf(s, in.cash).empty());
    ASSERT_EQ(linesOf(s, in.fictive).size(), 2u);
    EXPECT_EQ(linesOf(s, in.fictive).back().b, QPoint(940, 10)); // 200 Kč is the top
    // y = 5 lies above the top line and y = 300 below the plot, and they read as the range's ends,
    // 200 and 100.
    EXPECT_EQ(WinChartMoneyReadout(st, 5), QStringLiteral("200 Kč"));
    EXPECT_EQ(WinChartMoneyReadout(st, 300), QStringLiteral("100 Kč"));
    // x = 10 and x = 990 lie beyond the ends of the plot and read as the first and the last day.
    EXPECT_EQ(WinChartDateReadout(st, 10), FormatShortDate(QDate(2020, 1, 1)));
    EXPECT_EQ(WinChartDateReadout(st, 990), FormatShortDate(QDate(2020, 1, 2)));
}

TEST(Charts, PaintedBarsHaveTheirColour)
{
    NumberChartInput in;
    in.values.assign(80, 3);
    // Number 1 alone is above the average of the other 3s, so it is the only bar in aboveAverage.
    in.values[0] = 10;
    in.aboveAverage = Qt::red;
    in.belowAverage = Qt::blue;
    in.background = Qt::yellow;
    const QImage img = PaintChart(NumberChart(in, nullptr));
    // The painted image has the scene's size of 950 × 313; the pixels sampled are inside bars 1
    // and 2 and on empty background.
    EXPECT_EQ(img.size(), QSize(950, 313));
    EXPECT_EQ(img.pixelColor(34, 240), QColor(Qt::red)); // number 1, above average
    EXPECT_EQ(img.pixelColor(45, 245), QColor(Qt::blue)); // number 2
    EXPECT_EQ(img.pixelColor(940, 300), QColor(Qt::yellow)); // background
}

TEST(Charts, ReadoutsOfEachGame)
{
    // Frequencies 20..29 (ten levels from 20), and gaps whose lowest is 2 or 3 under a top of 12.
    struct Case {
        GameId game;
        bool gaps;
        int lowestGap;
        int y;
        int level;
    };
    // Short aliases keep the case table readable.
    const GameId St10 = GameId::St10, Sportka = GameId::Sportka, Ze40 = GameId::Ze40;
    const Case cases[] = {
        // Charts of all numbers: Sportka rounds where the others truncate; the axis reads lo - 1.
        { St10, false, 0, 153, 23 },
        { Sportka, false, 0, 153, 24 },
        { Ze40, false, 0, 153, 23 },
        { St10, false, 0, 250, 19 },
        { Sportka, false, 0, 250, 19 },
        { Ze40, false, 0, 250, 19 },
        // Gap charts: counted from one above the lowest gap, by 5 ze 40 from the lowest gap itself.
        { St10, true, 2, 250, 3 },
        { Sportka, true, 2, 250, 4 },
        { Ze40, true, 2, 250, 2 },
        { St10, true, 2, 220, 4 },
        { Sportka, true, 2, 220, 5 },
        { Ze40, true, 2, 220, 3 },
        { Sportka, true, 3, 250, 4 }, // 4.5 goes to the even 4
        { Sportka, true, 3, 220, 6 },
    };
    for (const Case& c : cases) {
        std::optional<int> level;
        if (c.gaps) {
            GapChartInput in;
            // Gaps of lowestGap, 12, 5 and 7 under a top of 12, so lo comes from lowestGap.
            in.gaps = { c.lowestGap, 12, 5, 7 };
            in.hi = 12;
            in.rulesOf = c.game;
            GapChartState st;
            GapChart(WindowGapFrame(c.game), in, &st);
            level = GapChartReadout(st, c.y);
        } else {
            NumberChartInput in;
            // Forty numbers holding 20..29, four each, give the same ten levels as the frequency
            // tests above.
            for (int n = 1; n <= 40; ++n)
                in.values.push_back(20 + n % 10);
            in.rulesOf = c.game;
            NumberChartState st;
            NumberChart(in, &st);
            level = NumberChartReadout(st, c.y);
        }
        EXPECT_EQ(level, c.level) << GameName(c.game).toStdString() << (c.gaps ? " gaps from " : " numbers ")
                                  << c.lowestGap << " at y " << c.y;
    }
}

TEST(Charts, SportkaPlacesBarsRoundingHalvesToEven)
{
    // Four levels of 57.5 pixels: a bar of one level ends 58 pixels up for Sportka, 57 otherwise.
    NumberChartInput numbers;
    for (int n = 1; n <= 49; ++n)
        numbers.values.push_back(20 + n % 4); // number 4 has the lowest value, 20
    // 32 gaps 27.5 pixels apart: the oldest bar stands at 27 + 28 for Sportka, 27 + 27 otherwise.
    GapChartInput gaps;
    // 880 pixels over 32 entries gives 27.5 pixels between bars.
    gaps.gaps.assign(32, 3);
    gaps.gaps[0] = 1;
    gaps.hi = 5;
    // Each game gets the same inputs, so any difference in the bars comes from rulesOf alone.
    for (GameId game : { GameId::St10, GameId::Sportka }) {
        const bool rounds = game == GameId::Sportka;
        numbers.rulesOf = gaps.rulesOf = game;
        const ChartScene chart = NumberChart(numbers, nullptr);
        // Number 4 stands at x = 23 + 11 × 4 = 67.
        const ChartLine* bar = barAt(chart, 23 + 11 * 4);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->b.y(), 252 - (rounds ? 58 : 57)) << GameName(game).toStdString();
        const ChartScene s = GapChart(WindowGapFrame(game), gaps, nullptr);
        EXPECT_NE(barAt(s, 27 + (rounds ? 28 : 27)), nullptr) << GameName(game).toStdString();
    }
}
