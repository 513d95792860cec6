/*
 * A fixed-size dialog charts a replayed system's wins per draw, with up to five prize tiers that
 * can be switched on and off. FormCreate reads the date texts of the game's draw cache, hides the
 * tier boxes the game lacks and draws the first chart. draw asks SystemChartMaxima for each tier's
 * maximum, shows it on the tier's box, leaves out zero tiers, builds the scene and paints it into
 * the scrolling ChartBox. Button3 switches between the full chart width and a width fitted to the
 * viewport. Mouse moves map the picture x to a draw, and that draw's date goes into Label2.
 */
#include "shell/systems/F_RGraf.h"

#include "common/DrawCache.h"
#include "platform/Dates.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/Help.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "shell/charts/ChartView.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/start/SInit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{
// Index t holds the caption of tier t + 1.
const char* const tierCaptions[] = { "1. poř.", "2. poř.", "3. poř.", "4. poř.", "5. poř." };

TColor chartBackground(GameId g)
{
    // Without Settings the background is white.
    if (!Settings)
        return clWhite;
    // Sportka and 5 ze 40 have their own colour settings. Šťastných 10 and any other game use
    // Graf3.
    return g == GameId::Sportka ? Settings->Graf3S : g == GameId::Ze40 ? Settings->Graf3Z : Settings->Graf3;
}

void markCacheStale(GameId g)
{
    // Without Settings there is no flag to set. Otherwise the game's change flag is set to 1.
    if (!Settings)
        return;
    (g == GameId::Sportka ? Settings->ZmenaS : g == GameId::Ze40 ? Settings->ZmenaZ : Settings->Zmena) = 1;
}

int helpContextOf(GameId g)
{
    return g == GameId::Sportka ? 221 : g == GameId::Ze40 ? 321 : 121;
}
} // namespace

QString SystemChartCaption(const QString& systemName)
{
    return QStringLiteral("Graf výher pro rozpis ") + systemName;
}

TRGraf::TRGraf(SystemChartValues values, const QString& caption, QWidget* parent)
    : QDialog(parent)
    , values_(std::move(values))
{
    setWindowTitle(caption);
    setWindowFlags(
        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(Game(values_.game).captionColour);
    // The box shows 536 pixels of the chart and scrolls over the full SystemChartWidth.
    ScrollBox1 = new ChartBox(536, SystemChartHeight, this);
    ScrollBox1->setRange(SystemChartWidth);
    static const QColor boxColours[] = { Qt::black, QColor(0, 128, 0), QColor(128, 0, 128), Qt::red, Qt::blue };
    auto* boxes = new QHBoxLayout;
    for (int t = 0; t < 5; ++t) {
        auto* b = new QCheckBox(QString::fromUtf8(tierCaptions[t]), this);
        b->setChecked(true);
        QPalette p = b->palette();
        p.setColor(QPalette::WindowText, boxColours[t]);
        b->setPalette(p);
        CheckBoxes[size_t(t)] = b;
        boxes->addWidget(b);
        // t is captured by value, and the slot receives the 1-based box number.
        connect(b, &QCheckBox::clicked, this, [this, t] { CheckBoxClick(t + 1); });
    }
    boxes->addStretch();
    Label1 = new QLabel(QStringLiteral("Datum : "), this);
    Label2 = new QLabel(this);
    Label2->setMinimumWidth(70);
    Button3 = new QPushButton(QStringLiteral("Zarovnat"), this);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), this);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(Label2);
    bottom->addStretch();
    bottom->addWidget(Button3);
    bottom->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 6);
    main->addWidget(MSOfficeCaption1);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(5, 6, 5, 0);
    body->addWidget(ScrollBox1);
    body->addLayout(boxes);
    body->addLayout(bottom);
    main->addLayout(body);
    connect(Button3, &QPushButton::clicked, this, &TRGraf::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TRGraf::Button2Click);
    connect(ScrollBox1->view(), &ChartView::mouseMovedAt, this, [this](int x, int) { SMouseMove(x); });
    // FormCreate runs after every control exists, because it hides tier boxes and draws into
    // ScrollBox1.
    FormCreate();
}

TRGraf::~TRGraf()
{
    if (RGraf == this)
        RGraf = nullptr;
}

void TRGraf::FormCreate()
{
    HourGlass busy;
    ScrollPosition = 0;
    HelpContext = helpContextOf(values_.game);
    setProperty("helpContext", HelpContext);
    adjustSize();
    // The size is fixed once the layout has set it, to match the fixed-size window flag.
    setFixedSize(size());
    CentreOverGame(this);
    const GameId g = values_.game;
    const QString cache = QString::fromUtf8(Game(g).drawCache);
    try {
        // Each cache record's day count is turned into a short date text, kept in cache order.
        for (const DrawRecord& d : ReadDrawCache(ProgramFile(cache), CacheLayout(g)))
            ChartDates.push_back(FormatShortDate(DaysToDate(d.datum)));
    } catch (const KvelorError&) {
        // Nothing is drawn from a cache that cannot be read; the next reader rebuilds it.
        markCacheStale(g);
        // Both the dates and the points are emptied, so the chart is drawn without data and every
        // date lookup gives an empty text.
        ChartDates.clear();
        values_.perDraw.clear();
        MessageDlg(QStringLiteral("Soubor %1 nelze přečíst, graf nelze zobrazit !!!").arg(cache), MsgType::Error, mbOK);
    }
    // Šťastných 10 charts only its single total, so all the boxes are hidden. 5 ze 40 hides tiers
    // 4 and 5, and Sportka keeps all five.
    if (g == GameId::St10) {
        for (QCheckBox* b : CheckBoxes)
            b->hide();
        SD10();
    } else if (g == GameId::Sportka) {
        SDR(true, true, true, true, true);
    } else {
        CheckBoxes[3]->hide();
        CheckBoxes[4]->hide();
        ZDR(true, true, true);
    }
}

void TRGraf::SD10()
{
    draw({ true, false, false, false, false });
}

void TRGraf::SDR(bool t1, bool t2, bool t3, bool t4, bool t5)
{
    draw({ t1, t2, t3, t4, t5 });
}

void TRGraf::ZDR(bool t1, bool t2, bool t3)
{
    draw({ t1, t2, t3, false, false });
}

void TRGraf::draw(const std::array<bool, 5>& wanted)
{
    HourGlass busy;
    const auto max = SystemChartMaxima(values_);
    // A copy is made so that zero-maximum tiers can be dropped without changing the request.
    std::array<bool, 5> drawn = wanted;
    if (values_.game != GameId::St10)
        for (int t = 0; t < values_.tiers; ++t) {
            // Each box shows its tier's maximum, for example "2. poř. (15)".
            CheckBoxes[size_t(t)]->setText(
                QStringLiteral("%1 (%2)").arg(QString::fromUtf8(tierCaptions[t])).arg(max[size_t(t)]));
            // A tier with nothing won is unticked and not drawn, whatever was asked.
            if (max[size_t(t)] == 0) {
                CheckBoxes[size_t(t)]->setChecked(false);
                drawn[size_t(t)] = false;
            }
        }
    const int n = int(values_.perDraw.size());
    auto dateOf
        = [this](int i) { return i >= 1 && size_t(i) <= ChartDates.size() ? ChartDates[size_t(i - 1)] : QString(); };
    // The box is disabled while the scene is rebuilt and repainted.
    ScrollBox1->setEnabled(false);
    scene_ = SystemWinsChart(values_, drawn, ToQColor(chartBackground(values_.game)), dateOf(n), dateOf(1));
    bool any = false;
    for (int t = 0; t < values_.tiers; ++t)
        any = any || (drawn[size_t(t)] && max[size_t(t)] > 0);
    // The range is reset to the full width and the view scrolled to the start only when some drawn
    // tier has a positive maximum. Otherwise the range and position stay as they were.
    if (any) {
        range_ = SystemChartWidth;
        applyRange();
        ScrollBox1->setPosition(0);
    }
    ScrollBox1->view()->setPicture(PaintChart(scene_));
    ScrollBox1->setEnabled(true);
}

void TRGraf::applyRange()
{
    // In the fitted mode the range equals the viewport width, so no scrolling is left.
    ScrollBox1->setRange(range_ == SystemChartWidth ? SystemChartWidth : ScrollBox1->viewport()->width());
}

void TRGraf::CheckBoxClick(int box)
{
    // Šťastných 10 has no boxes, and a box number beyond the game's tiers is ignored.
    if (values_.game == GameId::St10 || box > values_.tiers)
        return;
    // The position is saved because draw may scroll to 0. It is restored after the redraw.
    ScrollPosition = ScrollBox1->position();
    std::array<bool, 5> wanted {};
    for (int t = 0; t < values_.tiers; ++t)
        wanted[size_t(t)] = CheckBoxes[size_t(t)]->isChecked();
    draw(wanted);
    ScrollBox1->setPosition(ScrollPosition);
}

void TRGraf::Button3Click()
{
    // The range toggles between the two known values. Any other value is left as it is and only
    // reapplied.
    if (range_ == SystemChartWidth)
        range_ = FittedRange;
    else if (range_ == FittedRange)
        range_ = SystemChartWidth;
    applyRange();
}

void TRGraf::Button2Click()
{
    close();
}

void TRGraf::SMouseMove(int x)
{
    const int n = int(values_.perDraw.size());
    // SystemChartDrawAt turns the picture x into a 1-based draw index. Outside the drawn draws the
    // label keeps its last date.
    const int i = SystemChartDrawAt(x, n);
    if (i >= 1 && size_t(i) <= ChartDates.size())
        Label2->setText(ChartDates[size_t(i - 1)]);
}

void TRGraf::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape goes through the exit button so that it closes the same way a click does.
        Button2->click();
        return;
    }
    if (e->key() == Qt::Key_F1) {
        ShowHelpContext(HelpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}

void ShowSystemChart(const SystemChartValues& values, const QString& caption)
{
    // The window runs modally in the global RGraf over the game window.
    RunWindowModally(RGraf, values, caption, GameWindowWidget());
}
