/*
 * Runs the multi-number gap chart dialog: four panels, each a chart box with a scroll bar that
 * picks one number of the game open when the dialog was built. Any change of a panel's scroll bar
 * relabels it and redraws its chart from LoadGapChartData, counting additional numbers too.
 * "Stejné měřítko" redraws all four, and "Shodný posun" runs a timer that copies a moved panel's
 * scroll position to the others. The starting numbers come from Settings Gr1..Gr4, and leaving
 * through "Opustit" or plain Esc writes the current numbers back.
 */
#include "shell/charts/F_GrafCis.h"

#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "shell/charts/ChartView.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace
{
// Maps panel 1..4 to its stored number in Settings; null without Settings, in which case numbers
// are neither loaded nor saved.
int32_t* chosenNumber(int panel)
{
    if (!Settings)
        return nullptr;
    int32_t* g[] = { &Settings->Gr1, &Settings->Gr2, &Settings->Gr3, &Settings->Gr4 };
    return g[panel - 1];
}
} // namespace

TGrafCis::TGrafCis(QWidget* parent)
    : QDialog(parent)
    , game_(GapChartGameOf(OpenGame()))
{
    setWindowTitle(QStringLiteral("Graf více čísel"));
    Caption = new TMSOfficeCaption(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    for (int k = 0; k < 4; ++k) {
        ScrollBox[size_t(k)] = new ChartBox(312, PanelGapFrame().size.height(), this);
        ScrollBar[size_t(k)] = new QScrollBar(Qt::Horizontal, this);
        ScrollBar[size_t(k)]->setRange(1, game_.maxNumber);
        Label[size_t(k)] = new QLabel(QStringLiteral("Číslo 1"), this);
        Label[size_t(k)]->setMinimumWidth(60);
        auto* row = new QHBoxLayout;
        row->addWidget(Label[size_t(k)]);
        row->addWidget(ScrollBar[size_t(k)], 1);
        auto* cell = new QVBoxLayout;
        cell->addWidget(ScrollBox[size_t(k)]);
        cell->addLayout(row);
        grid->addLayout(cell, k / 2, k % 2);
        // Panels are 1-based from here on; k is captured by value so each scroll bar redraws its
        // own panel.
        connect(ScrollBar[size_t(k)], &QScrollBar::valueChanged, this, [this, k] { ScrollBarChange(k + 1); });
    }
    CheckBox1 = new QCheckBox(QStringLiteral("Stejné měřítko"), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Shodný posun"), this);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    Button1->setDefault(true);
    Timer = new QTimer(this);
    // The timer runs only while "Shodný posun" is checked.
    Timer->setInterval(100);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addWidget(CheckBox2);
    bottom->addStretch();
    bottom->addWidget(Button1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 6);
    main->addWidget(Caption);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 0);
    body->addLayout(grid);
    body->addLayout(bottom);
    main->addLayout(body);

    connect(CheckBox1, &QCheckBox::clicked, this, &TGrafCis::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TGrafCis::CheckBox2Click);
    connect(Timer, &QTimer::timeout, this, &TGrafCis::TimerTimer);
    connect(Button1, &QPushButton::clicked, this, &TGrafCis::Button1Click);
    FormCreate();
}

TGrafCis::~TGrafCis()
{
    // The global pointer is cleared only while it still refers to this dialog.
    if (GrafCis == this)
        GrafCis = nullptr;
}

void TGrafCis::FormCreate()
{
    SetScreenCursor(crHourGlass);
    adjustSize();
    CentreOverGame(this);
    setWindowTitle(game_.title);
    Caption->setCaption(game_.title);
    Caption->setColour(Game(game_.id).captionColour);
    for (int k = 1; k <= 4; ++k) {
        const int32_t* g = chosenNumber(k);
        // A stored number outside the game's range starts the panel at 1.
        const int n = g && *g >= 1 && *g <= game_.maxNumber ? *g : 1;
        Label[size_t(k - 1)]->setText(QStringLiteral("Číslo %1").arg(n));
        // setValue with the current value emits no valueChanged, so a panel already at n is drawn
        // directly or it would stay blank.
        if (ScrollBar[size_t(k - 1)]->value() == n)
            DrawGapChart(n, k);
        else
            ScrollBar[size_t(k - 1)]->setValue(n); // draws through the change handler
    }
    SetScreenCursor(crDefault);
}

void TGrafCis::ClearGapPanel(int panel)
{
    scenes_[size_t(panel - 1)] = GapChartFrameScene(PanelGapFrame(), ToQColor(game_.background));
    ScrollBox[size_t(panel - 1)]->view()->setPicture(PaintChart(scenes_[size_t(panel - 1)]));
}

void TGrafCis::DrawGapChart(int number, int panel)
{
    SetScreenCursor(crHourGlass);
    // Clearing first leaves the empty frame in place when the data cannot be loaded.
    ClearGapPanel(panel);
    if (const auto data = LoadGapChartData(game_.id, number, CheckBox1->isChecked(), GapNumbers::WithAdditional)) {
        GapChartInput in;
        in.gaps = data->gaps;
        in.hi = data->hi;
        in.oldestDate = data->oldestDate;
        in.newestDate = data->newestDate;
        in.bar = ToQColor(game_.bar);
        in.background = ToQColor(game_.background);
        // No chart state is passed, so nothing is kept for readouts of these panels.
        scenes_[size_t(panel - 1)] = GapChart(PanelGapFrame(), in, nullptr);
        ScrollBox[size_t(panel - 1)]->view()->setPicture(PaintChart(scenes_[size_t(panel - 1)]));
    }
    SetScreenCursor(crDefault);
}

void TGrafCis::ScrollAllPanels(int position)
{
    SetScreenCursor(crHourGlass);
    for (ChartBox* b : ScrollBox)
        b->setPosition(position);
    SetScreenCursor(crDefault);
}

void TGrafCis::ScrollBarChange(int panel)
{
    const int n = ScrollBar[size_t(panel - 1)]->value();
    Label[size_t(panel - 1)]->setText(QStringLiteral("Číslo %1").arg(n));
    DrawGapChart(n, panel);
}

void TGrafCis::CheckBox1Click()
{
    // Each panel is redrawn with its current number so the scale setting applies to all four.
    for (int k = 1; k <= 4; ++k)
        DrawGapChart(ScrollBar[size_t(k - 1)]->value(), k);
}

void TGrafCis::CheckBox2Click()
{
    if (CheckBox2->isChecked())
        Timer->start();
    else
        Timer->stop();
}

void TGrafCis::TimerTimer()
{
    for (int k = 0; k < 4; ++k) {
        const int p = ScrollBox[size_t(k)]->position();
        // Only the first moved panel found counts per tick: its position is recorded for all four
        // and copied to them, so the next tick sees no difference. lastPositions_ starts at zeros,
        // so dragging panel 3 to 120 moves every panel to 120 within one tick.
        if (p != lastPositions_[size_t(k)]) {
            lastPositions_.fill(p);
            ScrollAllPanels(p);
            return;
        }
    }
}

void TGrafCis::Button1Click()
{
    // Numbers are written to Settings before closing, so the next opening starts from them.
    for (int k = 1; k <= 4; ++k)
        if (int32_t* g = chosenNumber(k))
            *g = ScrollBar[size_t(k - 1)]->value();
    close();
}

void TGrafCis::keyPressEvent(QKeyEvent* e)
{
    // Only plain Esc is taken over; other keys and Esc with modifiers reach QDialog unchanged.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Button1Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

void ShowGrafCis()
{
    RunWindowModally(GrafCis, GameWindowWidget());
}
