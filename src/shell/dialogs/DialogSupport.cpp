/*
 * Shared helpers for the game dialogs. Texts and the caption colour are chosen by the open game,
 * widgets are centred over the game window, Czech month names are given, and calendar dates are
 * stepped by month or year with the day clamped. There are also a few small widgets.
 * CentreOverGame and CentreOverGameGrown both give PlaceWhenShown a callback that looks up the
 * game window only when the widget first appears, so the placement uses the size its layout
 * settled on. GameDialog stacks a caption strip above a Body widget that subclasses fill, and it
 * sends F1 to its HelpContext.
 */
#include "shell/dialogs/DialogSupport.h"

#include "platform/Help.h"
#include "platform/WindowPlacement.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QTableWidgetItem>
#include <QToolButton>

#include <QVBoxLayout>

#include <algorithm>
#include <functional>

QString PerGame(const char* st10, const char* sportka, const char* ze40)
{
    // Any other game id, GameId::None included, falls back to the first text.
    switch (OpenGame()) {
    case GameId::Sportka:
        return QString::fromUtf8(sportka);
    case GameId::Ze40:
        return QString::fromUtf8(ze40);
    default:
        return QString::fromUtf8(st10);
    }
}

TColor OpenGameColour()
{
    const GameId g = OpenGame();
    // With no open game there is no Game() entry to ask, so maroon is returned.
    return g == GameId::None ? clMaroon : Game(g).captionColour;
}

namespace
{
/// Centres w on the game window when it is first shown, with extraHeight(w) counted below it.
void centreOverGameWhenShown(QWidget* w, std::function<int(const QWidget*)> extraHeight)
{
    // The game window is looked up when w is shown, not now. If there is no game window, or it has
    // no Window(), w stays where it was placed.
    PlaceWhenShown(w, [extraHeight = std::move(extraHeight)](QWidget* shown) {
        GameWindow* gw = OpenGameWindow();
        if (gw && gw->Window())
            CentreOn(shown, gw->Window()->frameGeometry(), extraHeight(shown));
    });
}
} // namespace

void CentreOverGame(QWidget* w, int extraHeight)
{
    // A fixed extra height that does not depend on the shown widget's size.
    centreOverGameWhenShown(w, [extraHeight](const QWidget*) { return extraHeight; });
}

void CentreOverGameGrown(QWidget* w, int grownHeight)
{
    // Only the part still to grow is counted. For example, grownHeight 500 on a widget shown 320
    // high adds 180. A widget already taller adds 0, thanks to max.
    centreOverGameWhenShown(
        w, [grownHeight](const QWidget* shown) { return std::max(0, grownHeight - shown->height()); });
}

QString MonthName(int month)
{
    // The names are UTF-8 literals, hence fromUtf8 below, and they are indexed by month - 1.
    static const char* const names[] = { "Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen",
        "Září", "Říjen", "Listopad", "Prosinec" };
    // A month out of range, such as 0 or 13, gives an empty string instead of indexing past the
    // array.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

QDate NextMonthClamped(const QDate& d)
{
    // The day is clamped before the QDate is built, so the next month always has it. For example,
    // 31 January becomes 28 February even in a leap year.
    int day = d.day();
    const int m = d.month();
    if (m == 1 && day > 28)
        day = 28;
    // These are the months followed by a 30-day month. For example, 31 March becomes 30 April.
    if ((m == 3 || m == 5 || m == 8 || m == 10) && day == 31)
        day = 30;
    // December rolls into January of the next year. Every other month just adds one.
    return m == 12 ? QDate(d.year() + 1, 1, day) : QDate(d.year(), m + 1, day);
}

QDate PreviousMonthClamped(const QDate& d)
{
    int day = d.day();
    const int m = d.month();
    // Any day of March after 28 becomes 28 February. A 31st of May, July, October or December
    // becomes the 30th of the 30-day month before it.
    if (m == 3 && day > 28)
        day = 28;
    if ((m == 5 || m == 7 || m == 10 || m == 12) && day == 31)
        day = 30;
    // January wraps to December of the previous year.
    return m == 1 ? QDate(d.year() - 1, 12, day) : QDate(d.year(), m - 1, day);
}

static QDate yearStep(const QDate& d, int by)
{
    // Only 29 February needs a change, because every other month and day exists in every year. For
    // example, 29.2.2024 steps to 28.2.2025 or to 28.2.2023.
    const int day = d.month() == 2 && d.day() == 29 ? 28 : d.day();
    return QDate(d.year() + by, d.month(), day);
}

QDate NextYearClamped(const QDate& d)
{
    return yearStep(d, 1);
}
QDate PreviousYearClamped(const QDate& d)
{
    return yearStep(d, -1);
}

GameDialog::GameDialog(QWidget* parent)
    : QDialog(parent)
{
    // Zero margins and spacing keep the caption strip flush on top. Body gets stretch 1, so it
    // takes all the extra height.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    // The colour is read once, when the dialog is built.
    MSOfficeCaption1->setColour(OpenGameColour());
    v->addWidget(MSOfficeCaption1);
    Body = new QWidget(this);
    v->addWidget(Body, 1);
}

void GameDialog::keyPressEvent(QKeyEvent* e)
{
    // A HelpContext of 0 means there is no topic, so F1 then goes to QDialog's own handling.
    if (e->key() == Qt::Key_F1 && HelpContext) {
        ShowHelpContext(HelpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setArrowType(Qt::DownArrow);
    for (auto* b : { up_, down_ }) {
        // Each button is 18 x 11, so the stacked pair is 18 x 22.
        b->setFixedSize(18, 11);
        v->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::SetArrowSize(const QSize& size)
{
    // The style's arrow keeps its small size in a large button, so a large one gets a drawn triangle.
    const QSize glyph(size.width() / 2, size.height() / 2);
    for (auto* b : { up_, down_ }) {
        // Each button gets its own pixmap, half the button's size in each direction. For example,
        // a 36 x 22 button gets an 18 x 11 triangle.
        QPixmap triangle(glyph);
        triangle.fill(Qt::transparent);
        QPainter p(&triangle);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The triangle is filled with the widget's button-text colour so it matches the palette.
        p.setBrush(palette().color(QPalette::ButtonText));
        const qreal w = glyph.width(), h = glyph.height();
        // The up shape has its apex at the middle of the top edge, and the down shape at the
        // middle of the bottom edge.
        const QPolygonF shape = b == up_ ? QPolygonF({ QPointF(0, h), QPointF(w, h), QPointF(w / 2, 0) })
                                         : QPolygonF({ QPointF(0, 0), QPointF(w, 0), QPointF(w / 2, h) });
        p.drawPolygon(shape);
        // The painter has to finish before the pixmap becomes an icon.
        p.end();
        // While an arrow type is set, the tool button draws the style's arrow instead of its icon.
        b->setArrowType(Qt::NoArrow);
        b->setIcon(QIcon(triangle));
        b->setIconSize(glyph);
        b->setFixedSize(size);
    }
}

TLinkLabel::TLinkLabel(const QString& address, QWidget* parent)
    : QLabel(address, parent)
{
    setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
}

void TLinkLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    // The label's text is the address it was built with, and that text is passed to OpenLink.
    OpenLink(text());
}

QProgressBar* MakeGauge(QWidget* parent, const QString& colour)
{
    auto* g = new QProgressBar(parent);
    // The gauge goes through SetGaugeColour, so gauges made here and gauges recoloured later look
    // the same.
    SetGaugeColour(g, colour);
    return g;
}

void SetGaugeColour(QProgressBar* g, const QString& colour)
{
    // A style sheet draws the percentage at the top left unless told where.
    g->setStyleSheet(QStringLiteral(
        "QProgressBar { background: yellow; text-align: center; } QProgressBar::chunk { background: %1; }")
                         .arg(colour));
}

QTableWidgetItem* NumberCell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // The text is right-aligned and vertically centred, so digits of numbers in a column line up.
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}
