/*
 * Runs bet evaluations inside a small progress window and drives each run from start to finish.
 * RunBetEvaluation takes the open game's registered BetEvaluationSource and checks its tables. It
 * then creates the global FVyhra or reuses it, and owns it through a unique_ptr for the rest of
 * the call. Evaluate hands the window to EvaluateBets as its EvaluationProgress, so the players,
 * bets and drawDays callbacks move the gauges and the counter, with repaints throttled by
 * sincePaint_. After the run the caller refreshes the Sázky tab, restores the cursor and status
 * text, and shows the failure message and the Šťastných 10 win chart; closing and deleting the
 * window clears FVyhra.
 */
#include "shell/bets/F_Vyhra.h"

#include "platform/Cursor.h"
#include "platform/Furniture.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "shell/dialogs/DialogSupport.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace
{

const QString CaptionText = QString(21, QLatin1Char(' ')) + QStringLiteral("Průběh počítání výher ...");
const QString CheckingText = QStringLiteral("Probíhá kontrola výher ...");
const QString CheckingAfterEntryText = QStringLiteral("Kontrola výher ...");
const QString MorePlayersText = QStringLiteral("… a dalších %1 hráčů");
const QString RecalculateLaterText = QStringLiteral(
    "Až bude příčina odstraněna (např. uvolněno místo na disku), zaúčtujte jejich výhry příkazem „%1“.");
// The counter is for the eye only: repainted a few times a second.
constexpr int PaintIntervalMs = 200;

// The status text restored after a run; any game other than Sportka and 5 ze 40 falls to the
// default and gets the Šťastných 10 title.
QString GameTitle(GameId game)
{
    switch (game) {
    case GameId::Sportka:
        return QStringLiteral("Sportka I a II tah");
    case GameId::Ze40:
        return QStringLiteral("5 ze 40");
    default:
        return QStringLiteral("Šťastných 10");
    }
}

// A gauge with no text and a yellow trough, whose filled part takes the given colour.
QProgressBar* gauge(QWidget* parent, const QColor& bar)
{
    auto* g = new QProgressBar(parent);
    g->setTextVisible(false);
    g->setFixedHeight(14);
    g->setStyleSheet(QStringLiteral("QProgressBar { background: yellow; border: 1px solid gray; }"
                                    "QProgressBar::chunk { background: %1; }")
                         .arg(bar.name()));
    return g;
}

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Does nothing when the game has no open window or its window has no status bar; windows are
// looked up by the game id as an index.
void setStatus(GameId game, const QString& text)
{
    if (GameWindow* w = OpenGameWindows[static_cast<int>(game)])
        if (TStatusBar* bar = w->GameStatusBar())
            bar->showNow(0, text);
}

} // namespace

// The grid puts Label3, the draw-day counter, in column 2 across both gauge rows. The height adds
// 56 to the caption's own height. The timer starts here, so unforced repaints wait until the
// interval has passed.
TFVyhra::TFVyhra(GameId game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
    , game_(game)
{
    setWindowTitle(QStringLiteral("Průběh počítání výher ..."));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 4);
    v->setSpacing(2);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    MSOfficeCaption1->setCaption(CaptionText);
    MSOfficeCaption1->setColour(Game(game).captionColour);
    MSOfficeCaption1->setTextColour(clYellow);
    v->addWidget(MSOfficeCaption1);
    auto* g = new QGridLayout;
    g->setContentsMargins(6, 0, 6, 0);
    Label1 = boldLabel(QStringLiteral("Hráči"), this);
    PB1 = gauge(this, Qt::red);
    Label2 = boldLabel(QStringLiteral("Sázenky"), this);
    PB2 = gauge(this, QColor(0, 0, 128));
    Label3 = boldLabel(QString(), this);
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3->setMinimumWidth(50);
    g->addWidget(Label1, 0, 0);
    g->addWidget(PB1, 0, 1);
    g->addWidget(Label3, 0, 2, 2, 1);
    g->addWidget(Label2, 1, 0);
    g->addWidget(PB2, 1, 1);
    v->addLayout(g);
    setFixedSize(320, 56 + MSOfficeCaption1->sizeHint().height());
    CentreOverGame(this);
    sincePaint_.start();
}

// The global pointer is cleared so the next run builds a new window instead of reaching a deleted
// one.
TFVyhra::~TFVyhra()
{
    if (FVyhra == this)
        FVyhra = nullptr;
}

void TFVyhra::FormDeactivate()
{
    // The progress stays in sight in front of the win chart.
    if (chartShown_) {
        show();
        raise();
    }
}

// Only a loss of activation reaches FormDeactivate.
void TFVyhra::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

void TFVyhra::players(int position, int maximum)
{
    // A maximum of at least 1 keeps a game with no players off the 0..0 range, which QProgressBar
    // draws as a busy indicator; each player call forces a repaint.
    PB1->setMaximum(std::max(1, maximum));
    PB1->setValue(position);
    repaintNow(true);
}

void TFVyhra::bets(int position, int maximum)
{
    // A maximum of 0 or less keeps the previous one, and the position is clamped to it: with a
    // kept maximum of 40, position 45 shows 40.
    if (maximum > 0)
        PB2->setMaximum(maximum);
    PB2->setValue(std::min(position, PB2->maximum()));
    repaintNow(false);
}

void TFVyhra::drawDays(int counter)
{
    DrawDayCounter = counter;
    repaintNow(false);
}

void TFVyhra::repaintNow(bool force)
{
    // Unforced calls within 200 ms of the last paint return without updating anything: a bets call
    // at 50 ms is dropped, one at 210 ms paints and restarts the timer. A counter of 0 shows as
    // blank.
    if (!force && sincePaint_.elapsed() < PaintIntervalMs)
        return;
    sincePaint_.restart();
    Label3->setText(DrawDayCounter ? QString::number(DrawDayCounter) : QString());
    if (isVisible())
        repaint();
}

EvaluationResult TFVyhra::Evaluate(EvaluationMode mode, const BetEvaluationSource& source, const QString& player)
{
    SetScreenCursor(crHourGlass);
    repaintNow(true);
    EvaluationOptions options;
    options.sancePrice = source.sancePrice;
    EvaluationResult r = EvaluateBets(game_, mode, source.tables, player, options, *this);
    // The last drawDays callback may have been dropped by the throttle, so the result's count is
    // set and painted by force.
    DrawDayCounter = r.drawDays;
    repaintNow(true);
    return r;
}

QString EvaluationFailureText(const QStringList& failures)
{
    // A few more than the named ones are listed rather than counted.
    const bool counted = failures.size() >= FailedPlayersNamed + 5;
    QStringList lines = counted ? failures.mid(0, FailedPlayersNamed) : failures;
    if (counted)
        lines << MorePlayersText.arg(failures.size() - FailedPlayersNamed);
    return EvaluationWriteFailedText + QLatin1Char('\r') + lines.join(QLatin1Char('\r')) + QStringLiteral("\r\r")
        + RecalculateLaterText.arg(RecalculateWinsMenuPath);
}

std::optional<EvaluationResult> RunBetEvaluation(GameId game, EvaluationMode mode, const QString& player)
{
    const auto& sourceOf = BetEvaluationSources[static_cast<int>(game)];
    // A game whose window is not open has no registered source.
    if (!sourceOf)
        return std::nullopt;
    const BetEvaluationSource source = sourceOf();
    const BetTables& t = source.tables;
    // Nothing to evaluate without a player or a draw.
    for (TTable* table : { t.players, t.draws, t.bets })
        if (!table || !table->Active())
            return std::nullopt;
    if (t.players->IsEmpty()) {
        // Nothing to walk, but the Sázky tab still shows the tables as they now stand.
        if (source.refreshBetsTab)
            source.refreshBetsTab();
        return std::nullopt;
    }
    if (t.draws->IsEmpty())
        return std::nullopt;

    SetScreenCursor(crHourGlass);
    setStatus(game, mode == EvaluationMode::OpenBets ? CheckingAfterEntryText : CheckingText);
    // An open window is reused; a new one is parented to the game window, or to none if that
    // window is gone.
    if (!FVyhra) {
        GameWindow* w = OpenGameWindows[static_cast<int>(game)];
        FVyhra = new TFVyhra(game, w ? w->Window() : nullptr);
    }
    // From here the window is deleted on every exit, including the rethrow below, and its
    // destructor clears FVyhra.
    std::unique_ptr<TFVyhra> window(FVyhra);
    window->show();
    std::optional<EvaluationResult> r;
    try {
        r = window->Evaluate(mode, source, player);
    } catch (...) {
        if (source.refreshBetsTab)
            source.refreshBetsTab();
        setStatus(game, GameTitle(game));
        SetScreenCursor(crDefault);
        throw;
    }
    if (source.refreshBetsTab)
        source.refreshBetsTab();
    SetScreenCursor(crDefault);
    if (!r->failures.isEmpty())
        MessageDlg(EvaluationFailureText(r->failures), MsgType::Error, mbOK);
    // The chart exists only for Šťastných 10; the too-long warning can come before the chart
    // itself is shown.
    if (mode == EvaluationMode::WinChart && r->chart && game == GameId::St10) {
        if (r->chart->truncated)
            MessageDlg(WinChartTooLongText, MsgType::Error, mbOK);
        if (r->chart->count() < 2)
            MessageDlg(WinChartTooShortText, MsgType::Error, mbOK);
        else if (source.showWinChart) {
            // While the modal chart is open, a loss of activation brings this window back in
            // front.
            window->chartShown_ = true;
            source.showWinChart(*r->chart, player);
            window->chartShown_ = false;
        }
    }
    window->close();
    window.reset();
    setStatus(game, GameTitle(game));
    return r;
}
