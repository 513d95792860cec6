/*
 * Helpers for dialogs shown over the open game's window. They choose a text per game, the caption
 * colour and the dialog's position, give Czech month names, and step dates by month or year while
 * clamping the day. They also open web and mail addresses. GameDialog stacks the coloured caption
 * above a Body widget that subclasses fill.
 */
#include "shell/DialogSupport.h"

#include <QDesktopServices>
#include <QUrl>
#include <QVBoxLayout>

QString PerGame(const char* st10, const char* sportka, const char* ze40)
{
    // The Šťastných 10 text is also the default when no game is open.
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
    // Maroon is used when no game is open.
    return g == GameId::None ? clMaroon : Game(g).captionColour;
}

void CentreOverGame(QWidget* w)
{
    GameWindow* gw = OpenGameWindow();
    // Without a game window the dialog keeps its position.
    if (!gw || !gw->Window())
        return;
    const QRect g = gw->Window()->frameGeometry();
    w->move(g.left() + g.width() / 2 - w->width() / 2, g.top() + g.height() / 2 - w->height() / 2);
}

QString MonthName(int month)
{
    static const char* const names[] = { "Leden", "Únor", "Březen", "Duben", "Květen", "Červen", "Červenec", "Srpen",
        "Září", "Říjen", "Listopad", "Prosinec" };
    // A month outside 1..12 gives an empty string.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[month - 1]) : QString();
}

QDate NextMonthClamped(const QDate& d)
{
    int day = d.day();
    const int m = d.month();
    // 29–31 January becomes 28 February, also in leap years: for example, 30 January → 28
    // February.
    if (m == 1 && day > 28)
        day = 28;
    // These are the months before a 30-day month, so 31 May → 30 June.
    if ((m == 3 || m == 5 || m == 8 || m == 10) && day == 31)
        day = 30;
    // December rolls into January of the next year.
    return m == 12 ? QDate(d.year() + 1, 1, day) : QDate(d.year(), m + 1, day);
}

QDate PreviousMonthClamped(const QDate& d)
{
    int day = d.day();
    const int m = d.month();
    // 29–31 March becomes 28 February, also in leap years.
    if (m == 3 && day > 28)
        day = 28;
    // These are the months after a 30-day month, so 31 May → 30 April.
    if ((m == 5 || m == 7 || m == 10 || m == 12) && day == 31)
        day = 30;
    return m == 1 ? QDate(d.year() - 1, 12, day) : QDate(d.year(), m - 1, day);
}

static QDate yearStep(const QDate& d, int by)
{
    // 29 February becomes the 28th of the target year, so the date is always valid.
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

bool OpenWebAddress(const QString& address)
{
    QString a = address.trimmed();
    if (a.isEmpty())
        return false;
    if (!a.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        && !a.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
        && !a.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        a = (a.contains(QLatin1Char('@')) && !a.contains(QLatin1Char('/')) ? QStringLiteral("mailto:")
                                                                           : QStringLiteral("http://"))
            + a;
    const QUrl url(a, QUrl::StrictMode);
    const QString s = url.scheme().toLower();
    // The address is refused when it does not parse strictly or its scheme is anything other than
    // http, https or mailto.
    if (!url.isValid() || (s != QLatin1String("http") && s != QLatin1String("https") && s != QLatin1String("mailto")))
        return false;
    return QDesktopServices::openUrl(url);
}

GameDialog::GameDialog(QWidget* parent)
    : QDialog(parent)
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    MSOfficeCaption1 = new TMSOfficeCaption(this);
    // The colour is taken once, from whatever game is open when the dialog is built.
    MSOfficeCaption1->setColour(OpenGameColour());
    v->addWidget(MSOfficeCaption1);
    Body = new QWidget(this);
    // Stretch 1 gives Body all the spare height beneath the caption.
    v->addWidget(Body, 1);
}
