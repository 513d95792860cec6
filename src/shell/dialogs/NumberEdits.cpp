/*
 * Helpers for the rows of number edits: building each edit, selecting its text on focus, telling a
 * user's leaving from other focus losses, routing an edit's events by its index, refusing
 * non-digit keys and drawing distinct random numbers. MakeNumberEdit installs filter on every edit
 * it builds, so that object receives the events that SelectTextOnFocus, LeftByUser and
 * RouteNumberEditEvent take as watched and event.
 */
#include "shell/dialogs/NumberEdits.h"

#include "platform/KeyFilter.h"
#include "platform/Prompter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <random>

QLineEdit* MakeNumberEdit(QWidget* parent, const QString& name, int width, QObject* filter)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    // Two characters are room for a two-digit number.
    e->setMaxLength(2);
    e->setFixedWidth(width);
    e->setAlignment(Qt::AlignCenter);
    QFont bold = e->font();
    bold.setBold(true);
    e->setFont(bold);
    PasteDigitsOnly(e);
    e->installEventFilter(filter);
    // Hidden edits keep their place, so the rows shown stay in their columns.
    QSizePolicy policy = e->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    e->setSizePolicy(policy);
    return e;
}

void SelectTextOnFocus(QObject* watched, const QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (!e || event->type() != QEvent::FocusIn)
        return;
    // After the click that brought the focus has placed the cursor.
    QTimer::singleShot(0, e, [e] { e->selectAll(); });
}

bool LeftByUser(const QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason why = static_cast<const QFocusEvent*>(event)->reason();
    // Popup and window-activation reasons are left out, so opening a menu or switching windows
    // does not count as leaving.
    return why == Qt::TabFocusReason || why == Qt::BacktabFocusReason || why == Qt::MouseFocusReason
        || why == Qt::ShortcutFocusReason || why == Qt::OtherFocusReason;
}

bool RouteNumberEditEvent(std::span<QLineEdit* const> edits, QObject* watched, QEvent* event,
    const std::function<bool(int, QKeyEvent*)>& key, const std::function<void(int)>& exit, bool& consumed)
{
    consumed = false;
    // The edit is found by pointer, and its position in edits is the index handed to key and exit.
    const auto it = std::find(edits.begin(), edits.end(), watched);
    if (it == edits.end())
        return false;
    const int i = int(it - edits.begin());
    if (event->type() == QEvent::KeyPress) {
        consumed = key(i, static_cast<QKeyEvent*>(event));
    } else if (LeftByUser(event)) {
        exit(i);
    }
    // True for every event of an edit, even one that is neither a key press nor a user's
    // focus-out.
    return true;
}

bool RejectNonDigit(const QKeyEvent* k)
{
    if (!TypesNonDigit(*k))
        return false;
    Beep();
    return true;
}

std::vector<int> DrawDistinctNumbers(int n, int max)
{
    // The seed comes from Qt's global generator, so each call gives a new order.
    std::mt19937 rng(QRandomGenerator::global()->generate());
    // A max of 0 or less gives an empty pool and so an empty result.
    std::vector<int> all(static_cast<size_t>(std::max(0, max)));
    std::iota(all.begin(), all.end(), 1);
    std::shuffle(all.begin(), all.end(), rng);
    // The first n of the shuffled pool are kept and then sorted; for example n 6, max 49 gives six
    // distinct numbers of 1..49 ascending, and n 8, max 5 gives all of 1..5.
    all.resize(static_cast<size_t>(std::clamp(n, 0, max)));
    std::sort(all.begin(), all.end());
    return all;
}
