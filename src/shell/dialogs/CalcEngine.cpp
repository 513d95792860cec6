/*
 * Keeps the calculator's arithmetic on a display text with a decimal comma, apart from any window.
 * Typing keys (Digit, Comma, Random, Pi, the clears) first call normalise, which decides whether a
 * new number starts. The operator keys keep a running accumulator in the shared CalcState, and
 * Equals applies what is pending. Because that state is a single static, a pending operation
 * survives closing and reopening the window.
 */
#include "shell/dialogs/CalcEngine.h"

#include "common/Combinations.h"

#include <QRegularExpression>

#include <cmath>

// A function-local static, built on first call, so every engine made from it shares one state.
CalcState& ProgramCalcState()
{
    static CalcState state;
    return state;
}

std::optional<long double> CalcEngine::ParseDisplay(const QString& text)
{
    // Accepts "12", "12,", "-12,5" and ",5". It rejects "", "-" and the error text, so operations
    // on an error display fail instead of reading a number.
    static const QRegularExpression number(QStringLiteral("^-?(\\d+(,\\d*)?|,\\d+)$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return std::strtold(t.toLatin1().constData(), nullptr);
}

QString CalcEngine::FormatDisplay(long double x)
{
    return FormatGeneral(x, QLatin1Char(','), 15);
}

// Falls product n·(n−1)·…·(n−k+1) over k!, e.g. n=5, k=2: 20/2 = 10. For 0 ≤ n < k the product
// meets the factor 0, so the result is 0. An overflow to infinity also gives 0.
long double CalcEngine::Comb1(int n, int k)
{
    if (k <= 0)
        return 0;
    long double product = n;
    for (int i = 1; i < k; ++i)
        product *= static_cast<long double>(n - i);
    long double factorial = 1;
    for (int i = 2; i <= k; ++i)
        factorial *= i;
    const long double r = product / factorial;
    return std::isfinite(r) ? r : 0;
}

// Runs before each typing key. Outside an entry (after an operator, Equals or Pi) or after an
// error the display restarts from "0". A lone leading zero is then dropped so the typed digit
// replaces it, while "0,5" keeps its zero.
void CalcEngine::normalise()
{
    if (display == CalcErrorText || !s_.entry)
        display = QStringLiteral("0");
    if (display.startsWith(QLatin1Char('0')) && (display.size() < 2 || display.at(1) != QLatin1Char(',')))
        display.clear();
    // A negated zero keeps its sign for the digit that replaces the zero.
    if (display == QLatin1String("-0"))
        display = QStringLiteral("-");
    s_.entry = true;
}

void CalcEngine::Digit(int d)
{
    normalise();
    // Stops at 34 characters.
    if (display.size() <= 33)
        display += QString::number(d);
}

void CalcEngine::Comma()
{
    normalise();
    if (display.isEmpty() || display == QLatin1String("-"))
        display += QLatin1Char('0');
    if (!display.contains(QLatin1Char(',')))
        display += QLatin1Char(',');
}

// Does not normalise, so "0" becomes "-0", which normalise later turns into "-" for the next
// digit.
void CalcEngine::Negate()
{
    if (display == CalcErrorText)
        return;
    if (!display.startsWith(QLatin1Char('-')))
        display.prepend(QLatin1Char('-'));
    else
        display.remove(0, 1);
}

void CalcEngine::Backspace()
{
    if (display == QLatin1String("0") || display == CalcErrorText)
        return;
    display.chop(1);
    if (display.isEmpty() || display == QLatin1String("-"))
        display = QStringLiteral("0");
}

void CalcEngine::ClearEntry()
{
    normalise();
    display = QStringLiteral("0");
}

void CalcEngine::Clear()
{
    normalise();
    display = QStringLiteral("0");
    s_.accumulator = 0;
    s_.hasOperand = false;
    s_.combOperand = 0;
    s_.hasComb = false;
}

void CalcEngine::Pi()
{
    normalise();
    display = QStringLiteral("3,14159265359");
    // Entry is false, so the next digit starts a new number instead of extending pi.
    s_.entry = false;
}

void CalcEngine::Square()
{
    const auto x = ParseDisplay(display);
    display = x ? FormatDisplay(*x * *x) : CalcErrorText;
}

void CalcEngine::SquareRoot()
{
    const auto x = ParseDisplay(display);
    display = x && *x >= 0 ? FormatDisplay(std::sqrt(*x)) : CalcErrorText;
}

// Computes accumulator op x, e.g. accumulator 10, x 4, operation 3 gives 6. Division by zero or a
// non-finite result returns nothing. An unset operation gives 0.
std::optional<long double> CalcEngine::apply(long double x) const
{
    long double r = 0;
    switch (s_.operation) {
    case 1:
        if (x == 0)
            return std::nullopt;
        r = s_.accumulator / x;
        break;
    case 2:
        r = x * s_.accumulator;
        break;
    case 3:
        r = s_.accumulator - x;
        break;
    case 4:
        r = x + s_.accumulator;
        break;
    default:
        r = 0;
    }
    if (!std::isfinite(r))
        return std::nullopt;
    return r;
}

// Chains operations: with 2 pending as "+", typing 3 and pressing × shows 5, stores it and makes ×
// pending. An unparsable display or a failed step shows the error and drops the pending operand.
void CalcEngine::Operator(int p)
{
    const auto x = ParseDisplay(display);
    std::optional<long double> r = x;
    if (x && s_.hasOperand)
        r = apply(*x);
    if (!r) {
        display = CalcErrorText;
        s_.accumulator = 0;
        s_.hasOperand = false;
        s_.entry = false;
        return;
    }
    s_.accumulator = *r;
    s_.hasOperand = true;
    s_.operation = p;
    display = FormatDisplay(*r);
    s_.entry = false;
}

void CalcEngine::Equals()
{
    if (s_.hasOperand) {
        const auto x = ParseDisplay(display);
        const auto r = x ? apply(*x) : std::nullopt;
        display = r ? FormatDisplay(*r) : CalcErrorText;
    }
    // A pending combination takes the display, possibly just computed above, as k, with fractions
    // truncated.
    if (s_.hasComb) {
        const auto k = ParseDisplay(display);
        display = k ? FormatDisplay(Comb1(s_.combOperand, static_cast<int>(std::trunc(*k)))) : CalcErrorText;
    }
    s_.accumulator = 0;
    s_.hasOperand = false;
    s_.combOperand = 0;
    s_.hasComb = false;
    s_.entry = false;
}

void CalcEngine::Comb()
{
    const auto x = ParseDisplay(display);
    // The bound keeps the truncation within int.
    if (!x || std::fabs(*x) > 1e9) {
        display = CalcErrorText;
        return;
    }
    s_.combOperand = static_cast<int>(std::trunc(*x));
    s_.hasComb = true;
    // The display is set to "0" so k can be typed.
    display = QStringLiteral("0");
}

void CalcEngine::Random(const std::optional<QString>& answer, const std::function<int()>& digit)
{
    normalise();
    if (display.isEmpty())
        display = QStringLiteral("0");
    const QString text = answer.value_or(QStringLiteral("0")).trimmed();
    const auto value = ParseDisplay(text);
    // A cancelled box reads as "0" and, like any value outside 1..33, leaves "0".
    if (!value || *value > 33 || *value <= 0) {
        display = QStringLiteral("0");
        return;
    }
    bool whole = false;
    const int count = text.toInt(&whole);
    display.clear();
    // Digits are drawn only for a whole count. Zeros are redrawn, so each digit is 1..9.
    for (int i = 0; whole && i < count; ++i) {
        int d = 0;
        while (d == 0)
            d = digit();
        display += QString::number(d);
    }
}

void CalcEngine::MemoryAdd()
{
    // An unparsable display, such as the error text, leaves the memory unchanged; the same holds
    // for the two keys below.
    if (const auto x = ParseDisplay(display))
        memory += *x;
}

void CalcEngine::MemorySubtract()
{
    if (const auto x = ParseDisplay(display))
        memory -= *x;
}

void CalcEngine::MemoryStore()
{
    if (const auto x = ParseDisplay(display))
        memory = *x;
}

bool CalcEngine::MemoryRecall()
{
    if (memory == 0)
        return false;
    display = FormatDisplay(memory);
    return true;
}
