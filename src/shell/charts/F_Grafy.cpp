/*
 * Runs the single-chart dialog, whose mode picks what it draws: the frequency (Čet) or last-drawn
 * (Nep) chart of all numbers, a player's win chart, or, for a mode from 1 to the game's maxNumber,
 * the gap chart of that number. Each drawing goes through show, which keeps the scene and a Shown
 * tag. SMouseMove then uses that tag and the state the chart builder filled to put the value under
 * the mouse into the labels. The scroll bar switches the dialog into gap mode for any number, and
 * the game's draw table has its controls disabled while the dialog exists.
 */
#include "shell/charts/F_Grafy.h"

#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/Help.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/charts/ChartData.h"
#include "shell/charts/ChartView.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <memory>

namespace
{
// The two picture widths that "Zarovnat" toggles between; ChartBox starts at the full one.
constexpr int FullRange = 950;
constexpr int FittedRange = 460;
const QString Blank7 = QStringLiteral("       ");

// Without Settings the chart falls back to the given colour.
QColor settingColour(TColor TSInit::*field, QColor fallback)
{
    return Settings ? ToQColor(Settings->*field) : fallback;
}

// The chart colours of each game: bars, bars above the average, background.
struct ChartColours {
    TColor TSInit::*bar;
    TColor TSInit::*above;
    TColor TSInit::*background;
};
// St10 and any other id fall to the default set.
ChartColours coloursOf(GameId game)
{
    switch (game) {
    case GameId::Sportka:
        return { &TSInit::Graf1S, &TSInit::Graf2S, &TSInit::Graf3S };
    case GameId::Ze40:
        return { &TSInit::Graf1Z, &TSInit::Graf2Z, &TSInit::Graf3Z };
    default:
        return { &TSInit::Graf1, &TSInit::Graf2, &TSInit::Graf3 };
    }
}

} // namespace

TGrafy::TGrafy(int mode, QWidget* parent, GameId game)
    : QDialog(parent)
    , mode_(mode)
    , game_(game)
    , rules_(ChartRulesOf(game))
{
    setWindowTitle(QStringLiteral("Grafy"));
    Caption = new TMSOfficeCaption(this);
    Caption->setColour(Game(game).captionColour);
    ScrollBox1 = new ChartBox(536, rules_.pictureHeight, this);
    S = ScrollBox1->view();
    connect(S, &ChartView::mouseMovedAt, this, &TGrafy::SMouseMove);

    Label2 = new QLabel(QStringLiteral("Hodnota :"), this);
    Label1 = new QLabel(Blank7, this);
    Label1->setMinimumWidth(70);
    Label6 = new QLabel(QStringLiteral("Průměr :"), this);
    Label7 = new QLabel(this);
    Label7->setMinimumWidth(70);
    Label3 = new QLabel(QStringLiteral("Třídit podle :"), this);
    RadioButton1 = new QRadioButton(QStringLiteral("Čísel"), this);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Hodnot"), this);
    Label4 = new QLabel(QStringLiteral("Číslo"), this);
    Label4->setMinimumWidth(60);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setRange(1, Game(game).maxNumber);
    ScrollBar1->setMinimumWidth(160);
    CheckBox1 = new QCheckBox(QStringLiteral("Stejné měřítko"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Hotovostní fond"), this);
    CheckBox3 = new QCheckBox(QStringLiteral("Fiktivní fond"), this);
    // The fund boxes belong to the win chart only: drawWinChart shows them and ShowWinChart
    // enables each one whose fund has values.
    for (QCheckBox* c : { CheckBox2, CheckBox3 }) {
        c->setVisible(false);
        c->setEnabled(false);
    }
    Button3 = new QPushButton(QStringLiteral("Zarovnat"), this);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), this);
    Button2->setAutoDefault(false);
    Button3->setAutoDefault(false);

    auto* readouts = new QHBoxLayout;
    readouts->addWidget(Label2);
    readouts->addWidget(Label1);
    readouts->addWidget(Label6);
    readouts->addWidget(Label7);
    readouts->addStretch();
    readouts->addWidget(Label3);
    readouts->addWidget(RadioButton1);
    readouts->addWidget(RadioButton2);
    auto* controls = new QHBoxLayout;
    controls->addWidget(Label4);
    controls->addWidget(ScrollBar1);
    controls->addWidget(CheckBox1);
    controls->addWidget(CheckBox2);
    controls->addWidget(CheckBox3);
    controls->addStretch();
    controls->addWidget(Button3);
    controls->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 6);
    main->addWidget(Caption);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addWidget(ScrollBox1);
    body->addLayout(readouts);
    body->addLayout(controls);
    main->addLayout(body);
    // The extra 16 covers the body's left and right margins of 8.
    setFixedWidth(ScrollBox1->width() + 16);

    connect(RadioButton1, &QRadioButton::clicked, this, &TGrafy::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TGrafy::RadioButton2Click);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TGrafy::ScrollBar1Change);
    connect(CheckBox1, &QCheckBox::clicked, this, &TGrafy::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TGrafy::CheckBox2Click);
    // Both fund boxes share one handler, which redraws the win chart with the current pair of
    // choices.
    connect(CheckBox3, &QCheckBox::clicked, this, &TGrafy::CheckBox2Click);
    connect(Button3, &QPushButton::clicked, this, &TGrafy::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TGrafy::Button2Click);
    FormCreate();
}

TGrafy::~TGrafy()
{
    // Re-enables the draw table controls that FormCreate disabled.
    if (TTable* draws = GameDrawTables[static_cast<int>(game_)])
        draws->EnableControls();
    if (Grafy == this)
        Grafy = nullptr;
}

void TGrafy::FormCreate()
{
    // The draw grid does not follow the draw table while a chart reads the cache.
    if (TTable* draws = GameDrawTables[static_cast<int>(game_)])
        draws->DisableControls();
    adjustSize();
    CentreOverGame(this);
    // Each opening starts scrolled to the left edge.
    ScrollBox1->setPosition(0);
    // Where the game keeps alignment to gap charts only, the button is hidden here and shown again
    // only by the gap-chart paths.
    Button3->setVisible(!rules_.alignGapChartOnly);
    switch (mode_) {
    case ChartModeFrequency:
        HelpContext = 51;
        CetN();
        break;
    case ChartModeLastDrawn:
        HelpContext = 52;
        NepN();
        break;
    // The win chart's values arrive later through VyhraHrace; here the number controls are hidden
    // and the fund boxes take the colours of their series.
    case ChartModeWin: {
        for (QWidget* w : std::initializer_list<QWidget*> {
                 RadioButton1, RadioButton2, Label2, Label3, Label4, Label6, CheckBox1, ScrollBar1 })
            w->setVisible(false);
        QPalette fictive = CheckBox3->palette();
        // Same setting and fallback as the fictive series in drawWinChart, so each box's text
        // matches its line.
        fictive.setColor(QPalette::WindowText, settingColour(&TSInit::Graf1, Qt::blue));
        CheckBox3->setPalette(fictive);
        QPalette cash = CheckBox2->palette();
        cash.setColor(QPalette::WindowText, settingColour(&TSInit::Graf2, Qt::red));
        CheckBox2->setPalette(cash);
        break;
    }
    default:
        // A mode reaching this branch from 1 to maxNumber opens that number's gap chart; any other
        // becomes ChartModeNone and nothing is drawn.
        if (mode_ >= 1 && mode_ <= Game(game_).maxNumber) {
            HelpContext = 50;
            for (QWidget* w : std::initializer_list<QWidget*> { Label3, Label6, Label7, RadioButton1, RadioButton2 })
                w->setVisible(false);
            Button3->setVisible(true);
            {
                // Blocking keeps setValue from running ScrollBar1Change, which would draw the same
                // chart before the explicit CIS below; when the value is already 1 no signal would
                // come, so CIS is needed either way.
                const QSignalBlocker block(ScrollBar1);
                ScrollBar1->setValue(mode_);
            }
            Label4->setText(QStringLiteral("Číslo %1").arg(mode_));
            CIS();
        } else {
            mode_ = ChartModeNone;
        }
        break;
    }
}

void TGrafy::setTitle(const QString& title)
{
    setWindowTitle(title);
    Caption->setCaption(title);
}

void TGrafy::show(const ChartScene& scene, Shown what)
{
    // The tag set here decides which state SMouseMove reads, so it has to match the chart just
    // painted.
    scene_ = scene;
    shown_ = what;
    S->setPicture(PaintChart(scene));
}

void TGrafy::numberChart(NumberChartKind kind)
{
    HourGlass busy;
    setTitle(NumberChartTitle(kind));
    NumberChartInput in;
    in.kind = kind;
    const ChartColours colours = coloursOf(game_);
    in.belowAverage = settingColour(colours.bar, Qt::blue);
    in.aboveAverage = settingColour(colours.above, Qt::red);
    in.background = settingColour(colours.background, Qt::white);
    in.axisEnd = NumberChartAxisEnd(Game(game_).maxNumber);
    in.rulesOf = game_;
    // The readout state is reset first so a failed read leaves no old values behind.
    numberState_ = {};
    const auto stats = ReadChartNumberStats(game_);
    if (!stats) {
        // Whether missing statistics mark the draw cache stale is a per-game rule.
        if (rules_.staleWithoutStatistics)
            MarkDrawCacheStale(game_);
        // Without statistics only the empty frame shows and the tag is Nothing, so mouse moves
        // just blank the value label.
        show(NumberChartFrame(in.background, in.axisEnd, rules_.pictureHeight), Shown::Nothing);
        return;
    }
    // CetN and CetS plot Čet, NepN and NepS plot Nep; within each pair only the kind passed on
    // differs.
    const bool frequency = kind == NumberChartKind::CetN || kind == NumberChartKind::CetS;
    for (const ChartNumberStat& s : *stats)
        in.values.push_back(frequency ? s.cet : s.nep);
    const ChartScene scene = NumberChart(in, &numberState_);
    Label7->setText(QString::number(numberState_.average));
    // The tag becomes Numbers only when the builder reports it drew, so readouts never run over an
    // undrawn chart.
    show(scene, numberState_.drawn ? Shown::Numbers : Shown::Nothing);
}

void TGrafy::CetN()
{
    numberChart(NumberChartKind::CetN);
}
void TGrafy::CetS()
{
    numberChart(NumberChartKind::CetS);
}
void TGrafy::NepN()
{
    numberChart(NumberChartKind::NepN);
}
void TGrafy::NepS()
{
    numberChart(NumberChartKind::NepS);
}

void TGrafy::CIS()
{
    HourGlass busy;
    // In gap mode mode_ holds the charted number.
    const int n = mode_;
    setTitle(QStringLiteral("Graf čísla %1 rozdíly ve dnech za období").arg(n));
    // Where only the gap chart may be aligned, every gap drawing starts again at full width.
    if (rules_.alignGapChartOnly)
        ScrollBox1->setRange(FullRange);
    GapChartInput in;
    in.bar = settingColour(coloursOf(game_).bar, Qt::blue);
    in.background = settingColour(coloursOf(game_).background, Qt::white);
    in.rulesOf = game_;
    gapState_ = {};
    // This window counts only the drawn numbers (the default), unlike the multi-number chart.
    const auto data = LoadGapChartData(game_, n, CheckBox1->isChecked());
    if (!data) {
        // A failed load still shows the frame and tags the view Gap, so "Stejné měřítko" tries the
        // load again.
        show(GapChartFrameScene(WindowGapFrame(game_), in.background), Shown::Gap);
        return;
    }
    in.gaps = data->gaps;
    in.hi = data->hi;
    in.oldestDate = data->oldestDate;
    in.newestDate = data->newestDate;
    show(GapChart(WindowGapFrame(game_), in, &gapState_), Shown::Gap);
}

void TGrafy::VyhraHrace(const WinChartValues& values, const std::vector<WinChartPoint>& points, const QString& player)
{
    // Values and points are kept so the fund boxes can redraw the chart without being handed them
    // again.
    winValues_ = values;
    winPoints_ = points;
    setTitle(QStringLiteral("Graf výher hráče ") + player);
    HelpContext = 55;
    drawWinChart();
}

// Every drawing of the win chart is at full width with both readouts, also after "Zarovnat".
void TGrafy::drawWinChart()
{
    HourGlass busy;
    ScrollBox1->setRange(FullRange);
    Label1->setVisible(true);
    Label7->setVisible(true);
    CheckBox2->setVisible(true);
    CheckBox3->setVisible(true);
    WinChartInput in;
    in.values = winValues_;
    in.points = winPoints_;
    // The fund boxes are read on every drawing, so toggling one redraws with or without that
    // series.
    in.showFictive = CheckBox3->isChecked();
    in.showCash = CheckBox2->isChecked();
    in.fictive = settingColour(&TSInit::Graf1, Qt::blue);
    in.cash = settingColour(&TSInit::Graf2, Qt::red);
    in.background = settingColour(&TSInit::Graf3, Qt::white);
    show(WinChart(in, &winState_), Shown::Win);
}

void TGrafy::RadioButton1Click()
{
    // The sorting buttons act only in the frequency and last-drawn modes; in gap and win modes
    // they are hidden.
    if (mode_ == ChartModeFrequency)
        CetN();
    else if (mode_ == ChartModeLastDrawn)
        NepN();
}

void TGrafy::RadioButton2Click()
{
    if (mode_ == ChartModeFrequency)
        CetS();
    else if (mode_ == ChartModeLastDrawn)
        NepS();
}

void TGrafy::ScrollBar1Change()
{
    // Moving the scroll bar turns any mode into gap mode: the number-chart controls are hidden and
    // mode_ becomes the chosen number.
    for (QWidget* w : std::initializer_list<QWidget*> { Label3, Label6, Label7, RadioButton1, RadioButton2 })
        w->setVisible(false);
    Button3->setVisible(true);
    mode_ = ScrollBar1->value();
    Label4->setText(QStringLiteral("Číslo %1").arg(mode_));
    CIS();
}

void TGrafy::CheckBox1Click()
{
    // The scale box matters only to the gap chart.
    if (shown_ == Shown::Gap)
        CIS();
}

void TGrafy::CheckBox2Click()
{
    if (shown_ == Shown::Win)
        drawWinChart();
}

void TGrafy::Button3Click()
{
    // Full goes to fitted and anything else to full: 950 becomes 460, 460 becomes 950.
    const int range = ScrollBox1->range() == FullRange ? FittedRange : FullRange;
    ScrollBox1->setRange(range);
    // In the win chart the date readout is hidden at fitted width, while the money readout stays.
    if (shown_ == Shown::Win)
        Label1->setVisible(range == FullRange);
}

void TGrafy::SMouseMove(int x, int y)
{
    // Blanking first means a position with no gap or number value leaves the label empty.
    Label1->setText(Blank7);
    switch (shown_) {
    case Shown::Win:
        // The win chart reads money from the height and the date from the horizontal position.
        Label7->setText(WinChartMoneyReadout(winState_, y));
        Label1->setText(WinChartDateReadout(winState_, x));
        break;
    case Shown::Gap:
        if (auto v = GapChartReadout(gapState_, y))
            Label1->setText(QString::number(*v));
        break;
    case Shown::Numbers:
        if (auto v = NumberChartReadout(numberState_, y))
            Label1->setText(QString::number(*v));
        break;
    case Shown::Nothing:
        break;
    }
}

void TGrafy::Button2Click()
{
    close();
}

void ShowGrafy(int mode, GameId game)
{
    RunWindowModally(Grafy, mode, GameWindowWidget(), game);
}

void ShowWinChart(const WinChartValues& values, const std::vector<WinChartPoint>& points, const QString& player)
{
    SetScreenCursor(crHourGlass);
    // Built here instead of through RunWindowModally because the fund boxes and values must be set
    // before the dialog runs; the unique_ptr frees it when this function returns.
    auto window = std::make_unique<TGrafy>(ChartModeWin, GameWindowWidget());
    Grafy = window.get();
    // Each fund whose series holds a non-zero value is offered and shown.
    const bool fictive = values.fictiveLowest != 0 || values.fictiveHighest != 0;
    const bool cash = values.cashLowest != 0 || values.cashHighest != 0;
    window->CheckBox3->setEnabled(fictive);
    window->CheckBox3->setChecked(fictive);
    window->CheckBox2->setEnabled(cash);
    window->CheckBox2->setChecked(cash);
    window->VyhraHrace(values, points, player);
    SetScreenCursor(crDefault);
    RunModal(window.get());
}

void TGrafy::keyPressEvent(QKeyEvent* e)
{
    // F1 opens the current mode's help topic; while HelpContext is 0 the key goes on to QDialog.
    if (e->key() == Qt::Key_F1 && HelpContext != 0) {
        ShowHelpContext(HelpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}
