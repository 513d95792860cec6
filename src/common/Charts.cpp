/*
 * Builds chart scenes, which are lists of lines and texts at pixel positions, for per-number
 * frequency and last-drawn charts, gap charts and win charts. PaintChart renders a scene onto an
 * image. ChartRulesOf gives per-game rules for rounding, readout formula, picture height and which
 * value texts appear. Each builder can fill a state struct. The matching readout turns a mouse y
 * or x into a level, an amount or a date, and returns nothing or blank until that state is marked
 * drawn.
 */
#include "common/Charts.h"

#include "platform/Dates.h"

#include <QFont>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
// Width and height of the tall charts; the width is shared by every frame.
constexpr int ChartWidth = 950;
constexpr int ChartHeight = 313;

int Trunc(double v)
{
    return static_cast<int>(std::trunc(v));
}

// Pixels (or a level) of a scaled value as the game's chart window takes them; nearbyint rounds
// halves to even in the default rounding mode.
int toWhole(const ChartRules& r, double v)
{
    // Half-even gives 2 for 2.5 and 4 for 3.5; truncation gives 2 and 3.
    return static_cast<int>(r.roundHalfEven ? std::nearbyint(v) : std::trunc(v));
}

// The level under y of a scale of span levels over the 230 pixels above the axis at y 250.
int readoutLevel(const ChartRules& r, int y, int span, int lo, double offset)
{
    // The two formulas are equal in algebra but may round differently in floating point, which
    // shows at whole-level boundaries. At y 250 the result is lo plus offset.
    const double levels = r.readoutByPixelsPerLevel ? (250 - y) / (230.0 / span) : (250 - y) * double(span) / 230;
    return toWhole(r, levels + lo + offset);
}

QString num(int v)
{
    return QString::number(v);
}

// Left edge of a value text above a bar: wider numbers start further left.
int valueTextX(int x, int v)
{
    const int digits = QString::number(std::abs(v)).size();
    // The value 7 starts at x-2, 42 at x-4 and 123 at x-7; the sign is ignored.
    return digits <= 1 ? x - 2 : digits == 2 ? x - 4 : x - 7;
}

// With a labelling step the lowest and the highest level have texts of their own (the highest at
// y 12); a level label that would stand on one of them is left out.
bool overlapsEndLabel(int y, int lowY)
{
    constexpr int TextHeight = 9; // Arial 7 pt
    // With lowY 200, a label at 205 lies 5 pixels away and is dropped.
    return std::abs(y - lowY) < TextHeight || std::abs(y - 12) < TextHeight;
}

// A printf-style number with the system's decimal separator.
QString formatMoney(const char* format, double v)
{
    QString s = QString::asprintf(format, v);
    // The default locale's separator is used, so "1234.5" may show as "1234,5".
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString shortDate(double days)
{
    return FormatShortDate(DaysToDate(days));
}
} // namespace

std::vector<const ChartText*> ChartScene::textsAt(int x) const
{
    std::vector<const ChartText*> out;
    // Only texts whose left edge is exactly x are returned.
    for (const ChartText& t : texts)
        if (t.topLeft.x() == x)
            out.push_back(&t);
    return out;
}

void PaintChart(const ChartScene& scene, QImage& image)
{
    QPainter p(&image);
    p.fillRect(scene.area, scene.background);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(7);
    p.setFont(font);
    for (const ChartLine& l : scene.lines) {
        QPen pen(l.colour);
        pen.setWidth(l.width);
        // Flat caps keep bars from extending past their end points.
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        p.drawLine(l.a, l.b);
    }
    for (const ChartText& t : scene.texts) {
        p.setPen(t.colour);
        // A 200×30 box without clipping lets longer texts run over it.
        p.drawText(QRect(t.topLeft, QSize(200, 30)), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t.text);
    }
}

QImage PaintChart(const ChartScene& scene)
{
    QImage image(scene.size, QImage::Format_RGB32);
    // 96 dpi expressed per metre: 96 / 0.0254 ≈ 3779.5, which rounds to 3780.
    const int dpm = int(std::lround(96 / 0.0254));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    PaintChart(scene, image);
    return image;
}

const ChartRules& ChartRulesOf(GameId game)
{
    using Zero = ValueTextRule::Zero;
    // valueTexts is indexed by the numeric value of NumberChartKind. Fields not named keep their
    // defaults.
    static const ChartRules st10 { .valueTexts = { { { false, Zero::OverAxis, 4999 }, { true, Zero::OverAxis, 999 },
                                       { false, Zero::AtBar, 4999 }, { false, Zero::OverAxis, 99 } } } };
    static const ChartRules sportka { .roundHalfEven = true,
        .readoutByPixelsPerLevel = true,
        .valueTexts = { { { false, Zero::OverAxis, 5000 }, { true, Zero::OverAxis, 999 }, { false, Zero::AtBar, 5000 },
            { false, Zero::OverAxis, 99 } } },
        .staleWithoutStatistics = true };
    static const ChartRules ze40 { .readoutByPixelsPerLevel = true,
        .gapReadoutAboveLowest = false,
        .pictureHeight = 293,
        .valueTexts = { { { false, Zero::OverAxis, 999 }, { true, Zero::OverAxis, 999 }, { false, Zero::None, 999 },
            { true, Zero::OverAxis, 999 } } },
        .staleWithoutStatistics = true,
        .alignGapChartOnly = true };
    return PerGame(game, st10, sportka, ze40);
}

int LevelStep(int span)
{
    // Span 9 gives step 1, 40 gives 5 and 45 gives 10. Span 300 gives 35 (300/35 = 8). Span 410
    // falls through: (410+7)/8 = 52, rounded up to 55.
    if (span <= 9)
        return 1;
    for (int s = 5; s <= 35; s += 5)
        if (span / s <= 8)
            return s;
    // Wider spans: the smallest multiple of 5 that still leaves at most 8 labels.
    int s = (span + 7) / 8;
    return (s + 4) / 5 * 5;
}

// ---- Charts of all numbers ----

QString NumberChartTitle(NumberChartKind kind)
{
    switch (kind) {
    case NumberChartKind::CetN:
        return QStringLiteral("Graf četnosti všech čísel podle čísel");
    case NumberChartKind::CetS:
        return QStringLiteral("Graf četnosti všech čísel podle hodnot");
    case NumberChartKind::NepN:
        return QStringLiteral("Graf naposledy padlo všech čísel podle čísel");
    case NumberChartKind::NepS:
        return QStringLiteral("Graf naposledy padlo všech čísel podle hodnot");
    }
    return {};
}

int NumberChartAxisEnd(int maxNumber)
{
    // 40 gives 470, 49 gives 570 and 50 gives 910.
    return maxNumber > 49 ? 910 : maxNumber > 40 ? 570 : 470;
}

ChartScene NumberChartFrame(QColor background, int axisEnd, int height)
{
    ChartScene s;
    s.size = QSize(ChartWidth, height);
    s.area = QRect(0, 0, ChartWidth, height);
    s.background = background;
    s.line({ 30, 20 }, { 30, 250 });
    s.line({ 30, 250 }, { axisEnd, 250 });
    return s;
}

std::vector<int> NumberChartOrder(NumberChartKind kind, const std::vector<int>& values)
{
    std::vector<int> order(values.size());
    // Numbers are 1-based. The sort is stable and descending, so values {3,5,3} give {2,1,3}, and
    // ties keep ascending numbers.
    std::iota(order.begin(), order.end(), 1);
    if (kind == NumberChartKind::CetS || kind == NumberChartKind::NepS)
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a - 1] > values[b - 1]; });
    return order;
}

ChartScene NumberChart(const NumberChartInput& in, NumberChartState* state)
{
    const ChartRules& rules = ChartRulesOf(in.rulesOf);
    ChartScene s = NumberChartFrame(in.background, in.axisEnd, rules.pictureHeight);
    NumberChartState st;
    st.rulesOf = in.rulesOf;
    const bool frequency = in.kind == NumberChartKind::CetN || in.kind == NumberChartKind::CetS;
    const int count = static_cast<int>(in.values.size());
    // With no values only the axes are returned, and the state stays not drawn.
    if (count == 0) {
        if (state)
            *state = st;
        return s;
    }
    long long sum = 0;
    st.hi = in.values[0];
    for (int v : in.values) {
        // Zero values never lower lo.
        if (v != 0)
            st.lo = std::min(st.lo, v);
        st.hi = std::max(st.hi, v);
        sum += v;
    }
    // Integer division: values 3, 4 and 6 give 4, and only bars above it take the above-average
    // colour.
    st.average = static_cast<int>(sum / count);
    st.top = st.hi + 1;
    if (state)
        *state = st;
    // Nothing is drawn when every frequency is 0, or every last-drawn value is -5. The state is
    // already filled but not drawn.
    if (st.hi == (frequency ? 0 : -5) || st.top - st.lo <= 0)
        return s;

    const int step = LevelStep(st.hi - st.lo);
    // Pixels per level over the 230 pixels above the axis. With hi 9 and lo 2, top is 10 and u =
    // 230/8 = 28.75.
    const double u = 230.0 / (st.top - st.lo);
    auto px = [&](double v) { return toWhole(rules, v); };
    if (step != 1) {
        s.text({ 8, 246 - px(u * 1.02) }, num(st.lo));
        s.text({ 8, 12 }, num(st.hi));
    }
    // One tick per level. Level labels sit 1.02 times higher than their ticks.
    for (int k = 1; k <= st.top - st.lo; ++k) {
        const int y = 250 - px(u * k);
        s.line({ 29, y }, { 31, y });
        const int level = st.lo + k - 1;
        const int labelY = 246 - px(u * k * 1.02);
        if (step == 1 || (level % step == 0 && !overlapsEndLabel(labelY, 246 - px(u * 1.02))))
            s.text({ 8, labelY }, num(level));
    }

    const std::vector<int> order = NumberChartOrder(in.kind, in.values);
    for (int p = 1; p <= count; ++p) {
        // Positions run 34, 45 and so on. Labels alternate between y 252 and 258 so neighbouring
        // numbers do not collide.
        const int x = 23 + 11 * p;
        s.line({ x, 251 }, { x, 248 });
        s.text({ x - 2, p % 2 == 0 ? 252 : 258 }, num(order[p - 1]));
    }
    for (int p = 1; p <= count; ++p) {
        const int v = in.values[order[p - 1] - 1];
        const int x = 23 + 11 * p;
        // Last-drawn charts draw only positive values; frequency charts draw any nonzero value.
        // Bars are 5 pixels wide.
        if (frequency ? v != 0 : v > 0)
            s.line({ x, 248 }, { x, 252 - px(u * (v - st.lo + 1)) }, 5,
                v > st.average ? in.aboveAverage : in.belowAverage);
    }
    // Value texts above the bars; each chart leaves out values too wide for its spacing.
    const ValueTextRule& texts = rules.valueTexts[static_cast<size_t>(in.kind)];
    for (int p = 1; p <= count; ++p) {
        if (texts.evenPositionsOnly && p % 2 != 0)
            continue;
        const int v = in.values[order[p - 1] - 1];
        const int x = 23 + 11 * p;
        const QPoint above(valueTextX(x, v), 234 - px(u * (v - st.lo + 1)));
        // -5 gets a blank text. Zero follows the rule, and values above highest get no text.
        if (v == -5) // not drawn yet
            s.text(above, QStringLiteral(" "));
        else if (v == 0 && texts.zero == ValueTextRule::Zero::OverAxis)
            s.text({ x - 2, 234 }, QStringLiteral("0"));
        else if (v == 0 && texts.zero == ValueTextRule::Zero::AtBar)
            s.text(above, QStringLiteral("0"));
        else if (v >= 1 && v <= texts.highest)
            s.text(above, num(v));
    }
    if (state) {
        // drawn is set only after the whole scene is built, which enables the readout.
        st.drawn = true;
        *state = st;
    }
    return s;
}

std::optional<int> NumberChartReadout(const NumberChartState& s, int y)
{
    // Only y from 20 to 250 reads a level, shifted by -0.6.
    if (!s.drawn || s.hi == 0 || y <= 19 || y >= 251)
        return std::nullopt;
    return readoutLevel(ChartRulesOf(s.rulesOf), y, s.top - s.lo, s.lo, -0.6);
}

// ---- Gap charts ----

std::vector<int> GapList(int drawCount, const std::function<bool(int)>& holds)
{
    std::vector<int> gaps;
    int last = -1;
    for (int i = 0; i < drawCount; ++i) {
        if (!holds(i))
            continue;
        // With drawCount 6 and hits at 1 and 4, the gaps are 1, then 2, then the tail 1. A number
        // never hit gives the single gap drawCount.
        gaps.push_back(i == 0 ? 0 : i - last - 1);
        last = i;
    }
    gaps.push_back(drawCount - last - 1);
    return gaps;
}

const GapChartFrame& WindowGapFrame(GameId game)
{
    static const GapChartFrame tall { { ChartWidth, ChartHeight }, 20, 250, 910, 230, 246, 255, 26, 251, 248, 27, 248,
        252, 3 };
    // The low frame copies the tall one and takes the 5 ze 40 picture height.
    static const GapChartFrame low = [] {
        GapChartFrame f = tall;
        f.size.setHeight(ChartRulesOf(GameId::Ze40).pictureHeight);
        return f;
    }();
    // The frame is chosen by the game's picture height.
    return ChartRulesOf(game).pictureHeight == tall.size.height() ? tall : low;
}

const GapChartFrame& PanelGapFrame()
{
    static const GapChartFrame f { { ChartWidth, 158 }, 20, 138, 913, 118, 138, 141, 29, 139, 137, 30, 136, 138, 3 };
    return f;
}

ChartScene GapChartFrameScene(const GapChartFrame& f, QColor background)
{
    ChartScene s;
    s.size = f.size;
    s.area = QRect(QPoint(0, 0), f.size);
    s.background = background;
    s.line({ 30, f.axisTop }, { 30, f.axisBottom });
    s.line({ 30, f.axisBottom }, { f.axisRight, f.axisBottom });
    return s;
}

ChartScene GapChart(const GapChartFrame& f, const GapChartInput& in, GapChartState* state)
{
    const ChartRules& rules = ChartRulesOf(in.rulesOf);
    auto px = [&](double v) { return toWhole(rules, v); };
    ChartScene s = GapChartFrameScene(f, in.background);
    GapChartState st;
    st.hi = in.hi;
    st.rulesOf = in.rulesOf;
    const int c = static_cast<int>(in.gaps.size());
    // The lowest level is the smallest gap up to the oldest occurrence; the tail does not count.
    int lo = 1000;
    // For gaps {1,2,1}, lo is 1 from the first two entries.
    for (int j = 0; j + 1 < c; ++j)
        lo = std::min(lo, in.gaps[size_t(j)]);
    // hi 0 or no gaps gives only the axes, and the state stays not drawn.
    if (in.hi == 0 || c == 0) {
        if (state)
            *state = st;
        return s;
    }
    // A number never drawn (or drawn no closer than the scale top) has no lowest gap: its scale
    // starts at 0, and the labels are spaced for the levels actually drawn.
    if (in.hi - lo < 1)
        lo = 0;
    const int step = LevelStep(in.hi - lo);
    const double u = double(f.plotHeight) / (in.hi - lo);
    if (step != 1) {
        // Levels start at lo+1, so the lowest label shows lo+1.
        s.text({ 8, f.labelBase - px(u * 1.02) }, num(lo + 1));
        s.text({ 8, 12 }, num(in.hi));
    }
    s.text({ 20, f.dateY }, in.oldestDate);
    s.text({ 880, f.dateY }, in.newestDate);
    for (int k = 1; k <= in.hi - lo; ++k) {
        const int y = f.axisBottom - px(u * k);
        s.line({ 29, y }, { 31, y });
        const int level = lo + k;
        const int labelY = f.labelBase - px(u * k * 1.02);
        if (step == 1 || (level % step == 0 && !overlapsEndLabel(labelY, f.labelBase - px(u * 1.02))))
            s.text({ 8, labelY }, num(level));
    }
    // The c entries share 880 pixels evenly.
    const double spacing = 880.0 / c;
    for (int j = 1; j <= c; ++j) {
        const int x = f.tickX0 + px(spacing * j);
        s.line({ x, f.tickTop }, { x, f.tickBottom });
    }
    // Oldest entry at the left, the gap before the newest occurrence at the right.
    for (int j = 1; j <= c; ++j) {
        const int g = in.gaps[size_t(c - j)];
        const int x = f.barX0 + px(spacing * j);
        // A zero gap draws no bar; heights are measured from lo.
        if (g > 0)
            s.line({ x, f.barBottom }, { x, f.barTopBase - px(u * (g - lo)) }, f.barWidth, in.bar);
    }
    // Some games read levels from lo+1, matching the lowest label.
    st.lo = rules.gapReadoutAboveLowest ? lo + 1 : lo;
    st.drawn = true;
    if (state)
        *state = st;
    return s;
}

std::optional<int> GapChartReadout(const GapChartState& s, int y)
{
    if (!s.drawn || s.hi == 0 || y <= 19 || y >= 251)
        return std::nullopt;
    return readoutLevel(ChartRulesOf(s.rulesOf), y, s.hi - s.lo, s.lo, 0.5);
}

// ---- Win chart ----

ChartScene WinChart(const WinChartInput& in, WinChartState* state)
{
    ChartScene s;
    s.size = QSize(ChartWidth, ChartHeight);
    s.area = QRect(0, 0, ChartWidth, ChartHeight);
    s.background = in.background;
    s.line({ 40, 10 }, { 40, 270 });
    s.line({ 40, 270 }, { 940, 270 });

    const WinChartValues& v = in.values;
    WinChartState st;
    st.firstDate = v.firstDate;
    st.lastDate = v.lastDate;
    // With both series or neither shown, the combined range is used.
    if (in.showFictive && !in.showCash) {
        st.rangeLowest = v.fictiveLowest;
        st.rangeHighest = v.fictiveHighest;
    } else if (in.showCash && !in.showFictive) {
        st.rangeLowest = v.cashLowest;
        st.rangeHighest = v.cashHighest;
    } else {
        st.rangeLowest = v.lowest;
        st.rangeHighest = v.highest;
    }
    // lo is capped at 0 so zero is always in range. All negative, -520 to -100, becomes hi -520
    // and lo 0. Then m = 2 and zeroY clamps to 10, the top.
    int lo = std::min(st.rangeLowest, 0);
    int hi = st.rangeHighest;
    const bool allNegative = lo < 0 && hi < 0;
    if (allNegative) {
        hi = lo;
        lo = 0;
    }
    // A range of one value (all zero) has no scale: the series lie flat on a zero line in the
    // middle, with no money levels to label, and every height reads 0 Kč.
    const bool flat = hi == lo;
    st.moneyPerPixel = flat ? 0.0 : std::abs(double(hi) - lo) / 260;
    const double m = st.moneyPerPixel;
    // Range -260 to 260: m = 2, zeroY = 10 + 130 = 140.
    st.zeroY = flat ? 140 : std::clamp(10 + Trunc(hi / m), 10, 270);
    st.daysPerPixel = v.days / 900.0;
    const int y0 = st.zeroY;

    // The axis labels stand one text line apart at least: the extremes in red where they are,
    // the 0 beside its line unless an extreme is that close (then next to it), and only the money
    // levels that leave room for them.
    constexpr int LabelGap = 11;
    const bool lowLabel = lo != 0 || allNegative;
    const bool highLabel = hi != 0 || allNegative;
    // The 0 label sits 5 above its line but at least 11 from an extreme label. A zero line at 270
    // gives 265, which is pulled up to 254.
    int zeroLabel = y0 - 5;
    if (lowLabel)
        zeroLabel = std::min(zeroLabel, 265 - LabelGap);
    if (highLabel)
        zeroLabel = std::max(zeroLabel, 5 + LabelGap);
    // All negative: the red 0 at the top already labels the zero line.
    const bool zeroShown = !allNegative;
    auto clear = [&](int y) {
        return (!lowLabel || std::abs(y - 265) >= LabelGap) && (!highLabel || std::abs(y - 5) >= LabelGap)
            && (!zeroShown || std::abs(y - zeroLabel) >= LabelGap);
    };
    if (!flat) {
        // One decimal is shown when a pixel is worth less than 1 Kč.
        const char* format = m < 1 ? "%8.1f" : "%8.0f";
        // Money labels are placed every 20 pixels away from the zero line, between y 15 and 255.
        // With m 2 the first is 40.
        for (int k = 1; y0 - 5 - 20 * k >= 15; ++k)
            if (clear(y0 - 5 - 20 * k))
                s.text({ 2, y0 - 5 - 20 * k }, formatMoney(format, m * 20 * k));
        for (int k = 1; y0 - 5 + 20 * k <= 255; ++k)
            if (clear(y0 - 5 + 20 * k))
                s.text({ 2, y0 - 5 + 20 * k }, formatMoney(format, -m * 20 * k));
    }
    if (lowLabel)
        s.text({ 2, 265 }, QString::asprintf("%8d", allNegative ? hi : lo), Qt::red);
    if (highLabel)
        s.text({ 2, 5 }, QString::asprintf("%8d", allNegative ? 0 : hi), Qt::red);
    if (zeroShown)
        s.text({ 2, zeroLabel }, QString::asprintf("%8d", 0));
    s.line({ 40, y0 }, { 940, y0 });
    s.text({ 25, 275 }, shortDate(v.firstDate));
    s.text({ 905, 275 }, shortDate(v.lastDate));

    // Points beyond days are ignored, and fewer points shorten the series.
    const int days = std::min<int>(v.days, static_cast<int>(in.points.size()));
    auto series = [&](bool show, QColor colour, int WinChartPoint::*field) {
        if (!show || v.days < 1)
            return;
        QPoint from(40, y0);
        for (int i = 1; i <= days; ++i) {
            const int money = in.points[size_t(i - 1)].*field;
            // daysPerPixel = days/900 puts the last day at x 940. Example: 450 days gives 0.5, and
            // i = 450 maps to 940.
            const QPoint to(40 + Trunc(i / st.daysPerPixel), flat ? y0 : y0 - Trunc(money / m));
            s.line(from, to, 2, colour);
            from = to;
        }
    };
    // Cash is drawn after fictive, so it lies on top where they cross.
    series(in.showFictive, in.fictive, &WinChartPoint::fictive);
    series(in.showCash, in.cash, &WinChartPoint::cash);
    st.drawn = true;
    if (state)
        *state = st;
    return s;
}

QString WinChartMoneyReadout(const WinChartState& s, int y)
{
    if (!s.drawn)
        return QStringLiteral("       ");
    int money = 0;
    // Above the plot the highest amount is shown, below it the lowest. Inside, m 2 and zeroY 140
    // give 80 at y 100 and -79 at y 180.
    if (y < 10)
        money = s.rangeHighest;
    else if (y > 270)
        money = s.rangeLowest;
    else
        money = Trunc(s.moneyPerPixel * (s.zeroY - y) + 0.5);
    return QString::number(money) + QStringLiteral(" Kč");
}

QString WinChartDateReadout(const WinChartState& s, int x)
{
    if (!s.drawn)
        return QStringLiteral("       ");
    if (x < 40)
        return shortDate(s.firstDate);
    if (x > 940)
        return shortDate(s.lastDate);
    // With daysPerPixel 0.5, x 490 shows the first date plus 225 days.
    return shortDate(s.firstDate + Trunc(s.daysPerPixel * (x - 40)));
}
