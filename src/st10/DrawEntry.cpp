/*
 * Checks a typed draw before it is stored. The numbers are returned sorted with their sum, the
 * date is checked against today and the stored dates, and each refusal carries its kind and
 * message.
 */
#include "st10/DrawEntry.h"

#include "platform/Dates.h"

#include <algorithm>

namespace
{
const QString IncompleteText = QStringLiteral("Zadejte všech 20 tažených čísel v rozsahu 1 až 80 !!!");
const QString OutOfRangeText = QStringLiteral("Číslo %1 je mimo rozsah 1 až 80 !!!");
const QString RepeatedText = QStringLiteral("Číslo %1 je zadáno vícekrát !!!");
} // namespace

bool CheckDrawNumbers(const DrawNumbers& n)
{
    return CheckDrawPositions(n, MaxDrawNumber);
}

std::optional<ValidDraw> ValidateDraw(const DrawNumbers& numbers, DrawRefusal* refusal)
{
    auto refuse = [&](DrawRefusal::Kind k, const QString& text) -> std::optional<ValidDraw> {
        // A refusal is written only when the caller passed one.
        if (refusal)
            *refusal = { k, text };
        return std::nullopt;
    };
    // The range is checked first, so an out-of-range number is reported even while other entries
    // are empty.
    for (uint8_t v : numbers)
        if (v > MaxDrawNumber)
            return refuse(DrawRefusal::OutOfRange, OutOfRangeText.arg(v));
    if (std::count(numbers.begin(), numbers.end(), uint8_t(0)) > 0)
        return refuse(DrawRefusal::Incomplete, IncompleteText);
    ValidDraw d;
    d.sorted = numbers;
    std::sort(d.sorted.begin(), d.sorted.end());
    // After sorting, a repeated number sits next to its copy, and the smallest repeated number is
    // the one named.
    for (int i = 1; i < DrawSize; ++i)
        if (d.sorted[i] == d.sorted[i - 1])
            return refuse(DrawRefusal::Repeated, RepeatedText.arg(d.sorted[i]));
    for (uint8_t v : d.sorted)
        d.sum += v;
    return d;
}

std::optional<DrawRefusal> CheckDrawDate(const QDate& date, bool appending, bool dateStored, const QDate& today)
{
    const QString shown = FormatShortDate(date);
    // Today itself is accepted, and a stored date is refused only while appending.
    if (date > today)
        return DrawRefusal { DrawRefusal::DateInFuture, DrawDayInFutureText.arg(shown) };
    if (appending && dateStored)
        return DrawRefusal { DrawRefusal::DateStored, DrawDayStoredText.arg(shown) };
    return std::nullopt;
}
