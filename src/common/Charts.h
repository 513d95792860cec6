#pragma once
// Geometry of the statistics charts: the frequency and last-drawn charts of all numbers, the gap
// chart of one number (the chart window's and the four panels of the multi-number chart), and a
// player's win chart. Each builds a scene of lines and texts at pixel coordinates (x right,
// y down), which tests inspect and PaintChart draws.
#include "common/Games.h"
#include "platform/Colors.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

struct ChartLine {
    QPoint a, b;
    int width = 1;
    QColor colour = Qt::black;
};

struct ChartText {
    QPoint topLeft;
    QString text;
    QColor colour = Qt::black;
};

struct ChartScene {
    QSize size; // the picture
    QRect area; // filled with the background
    QColor background = Qt::white;
    std::vector<ChartLine> lines;
    std::vector<ChartText> texts;

    void line(QPoint a, QPoint b, int width = 1, QColor colour = Qt::black)
    {
        lines.push_back({ a, b, width, colour });
    }
    void text(QPoint at, const QString& t, QColor colour = Qt::black) { texts.push_back({ at, t, colour }); }
    /// The texts drawn at x (in drawing order).
    std::vector<const ChartText*> textsAt(int x) const;
};

/// Draws the scene on a picture of the scene's size (Arial 7 pt texts, 96 per inch).
QImage PaintChart(const ChartScene& scene);
void PaintChart(const ChartScene& scene, QImage& image);

/// The labelling step of a level span D: 1 up to 9 levels, else the first of 5, 10 ... 35 that
/// leaves at most 8 labels; beyond that a multiple of 5 that still leaves at most 8.
int LevelStep(int span);

// ---- Charts of all numbers ----

enum class NumberChartKind { CetN, CetS, NepN, NepS };

// ---- What each game's chart window does its own way ----

/// The value texts above the bars of one chart of all numbers.
struct ValueTextRule {
    bool evenPositionsOnly = false;
    /// A value of 0: "0" just above the axis, "0" where its bar would end, or no text.
    enum class Zero { OverAxis, AtBar, None } zero = Zero::OverAxis;
    int highest = 4999; // larger values get no text
};

struct ChartRules {
    /// Pixel positions and readouts round halves to even (Sportka); the other games truncate.
    bool roundHalfEven = false;
    /// The readouts divide by the pixels per level (Sportka, 5 ze 40) rather than multiply by the
    /// levels per pixel (Šťastných 10): the two can differ in the last bit, which rounding shows.
    bool readoutByPixelsPerLevel = false;
    /// The gap chart's readout counts from one level above the lowest gap (not 5 ze 40).
    bool gapReadoutAboveLowest = true;
    int pictureHeight = 313;
    std::array<ValueTextRule, 4> valueTexts; // by NumberChartKind
    /// The chart window marks the draw cache stale when the statistics file cannot be read.
    bool staleWithoutStatistics = false;
    /// "Zarovnat" is offered beside the gap chart only, and each gap chart starts at full width.
    bool alignGapChartOnly = false;
};
/// The rules of a game's chart window (Šťastných 10's for None).
const ChartRules& ChartRulesOf(GameId game);

/// Title of each chart of all numbers.
QString NumberChartTitle(NumberChartKind kind);

/// What the readout under the mouse needs of a drawn chart of all numbers.
struct NumberChartState {
    bool drawn = false; // false: frame only (no data)
    int lo = 1000, hi = 0, top = 0; // top = hi + 1
    int average = 0;
    GameId rulesOf = GameId::St10;
};

struct NumberChartInput {
    NumberChartKind kind = NumberChartKind::CetN;
    std::vector<int> values; // index 0 = number 1 (80 values)
    QColor belowAverage = Qt::blue, aboveAverage = Qt::red, background = Qt::white; // Graf1, Graf2, Graf3
    int axisEnd = 910; // the right end of the horizontal axis
    GameId rulesOf = GameId::St10; // whose chart window: ChartRulesOf
};

/// The frame shared by the charts of all numbers and the gap chart of the chart window; the
/// horizontal axis ends at axisEnd.
ChartScene NumberChartFrame(QColor background, int axisEnd = 910, int height = 313);
/// Where the horizontal axis of the charts of all numbers ends for a game of maxNumber numbers:
/// 910 for the 80 numbers of Šťastných 10, 570 for Sportka's 49, 470 for the 40 of 5 ze 40.
int NumberChartAxisEnd(int maxNumber);
/// Draws a chart of all numbers into a fresh frame.
ChartScene NumberChart(const NumberChartInput& in, NumberChartState* state);
/// The numbers in the order of the bars: by number, or by value largest first (equal values
/// keep ascending number order).
std::vector<int> NumberChartOrder(NumberChartKind kind, const std::vector<int>& values);
/// The level under the mouse at y, or nothing outside the plotting range.
std::optional<int> NumberChartReadout(const NumberChartState& s, int y);

// ---- Gap charts ----

/// The gaps of one number over draws read newest first: the draws before its newest occurrence,
/// the draws strictly between occurrences (newest to oldest), the draws after its oldest one; a
/// number never drawn gives the single entry drawCount. holds(i) tells whether draw i has it.
std::vector<int> GapList(int drawCount, const std::function<bool(int)>& holds);

/// Where a gap chart lies in its picture (the chart window's and the multi-number panels' differ).
struct GapChartFrame {
    QSize size;
    int axisTop, axisBottom, axisRight; // the axes meet at (30, axisBottom)
    int plotHeight; // pixels for the whole level range
    int labelBase; // y of level labels (less the level's height)
    int dateY; // y of the period's dates
    int tickX0, tickTop, tickBottom; // ticks under each bar
    int barX0, barBottom, barTopBase; // bars
    int barWidth;
};
/// The chart window's gap chart of a game (950 × 313, 950 × 293 for 5 ze 40; axis at 250).
const GapChartFrame& WindowGapFrame(GameId game = GameId::St10);
/// One panel of the multi-number chart (950 × 158, axis at 138).
const GapChartFrame& PanelGapFrame();

struct GapChartInput {
    std::vector<int> gaps; // GapList
    int hi = 0; // the scale top (the number's Rozdíl, or the largest of all)
    QString oldestDate, newestDate;
    QColor bar = Qt::blue, background = Qt::white;
    /// Whose chart window: ChartRulesOf. The multi-number panels draw as Šťastných 10's for every game.
    GameId rulesOf = GameId::St10;
};

struct GapChartState {
    bool drawn = false;
    int lo = 0, hi = 0; // lo as the readout uses it (one above the lowest gap level, or that level)
    GameId rulesOf = GameId::St10;
};

/// An empty gap chart frame.
ChartScene GapChartFrameScene(const GapChartFrame& f, QColor background);
ChartScene GapChart(const GapChartFrame& f, const GapChartInput& in, GapChartState* state);
std::optional<int> GapChartReadout(const GapChartState& s, int y);

// ---- Win chart ----

/// The nine values of a win chart, in the order the bet evaluation passes them.
struct WinChartValues {
    int lowest = 0, highest = 0; // both series together
    int days = 0;
    int fictiveLowest = 0, fictiveHighest = 0;
    int cashLowest = 0, cashHighest = 0;
    double firstDate = 0, lastDate = 0; // day numbers
};

/// The running totals of one day.
struct WinChartPoint {
    int fictive = 0;
    int cash = 0;
};

struct WinChartInput {
    WinChartValues values;
    std::vector<WinChartPoint> points; // day 1..days at index 0..days-1
    bool showFictive = true, showCash = true;
    QColor fictive = Qt::blue, cash = Qt::red, background = Qt::white; // Graf1, Graf2, Graf3
};

struct WinChartState {
    bool drawn = false;
    int zeroY = 10;
    double moneyPerPixel = 0, daysPerPixel = 0;
    int rangeLowest = 0, rangeHighest = 0; // of the series shown
    double firstDate = 0, lastDate = 0;
};

ChartScene WinChart(const WinChartInput& in, WinChartState* state);
/// The money readout at y ("1234 Kč"), the date readout at x.
QString WinChartMoneyReadout(const WinChartState& s, int y);
QString WinChartDateReadout(const WinChartState& s, int x);
