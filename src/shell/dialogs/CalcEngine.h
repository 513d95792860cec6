#pragma once
// The pocket calculator's arithmetic, apart from its window. The display is a text with the
// decimal comma, or "Chyba" after an error.
#include <QString>

#include <functional>
#include <optional>

/// What outlives the calculator window for the whole run of the program.
struct CalcState {
    long double accumulator = 0;
    bool hasOperand = false; // an operand is pending (also when it is 0)
    int operation = 0; // 1 divide, 2 multiply, 3 subtract, 4 add
    bool entry = false; // a number is being typed
    int combOperand = 0; // n of a pending combination count
    bool hasComb = false;
};

/// The state of the running program's calculator.
CalcState& ProgramCalcState();

inline const QString CalcErrorText = QStringLiteral("Chyba");

class CalcEngine
{
public:
    explicit CalcEngine(CalcState& state)
        : s_(state)
    {
    }

    QString display = QStringLiteral("0");
    long double memory = 0;

    void Digit(int d);
    void Comma();
    void Negate();
    void Backspace();
    void ClearEntry();
    void Clear();
    void Pi();
    void Square();
    void SquareRoot();
    /// p: 1 divide, 2 multiply, 3 subtract, 4 add.
    void Operator(int p);
    void Equals();
    void Comb();
    /// answer: the input box's text, nothing when cancelled; digit() draws 0..9.
    void Random(const std::optional<QString>& answer, const std::function<int()>& digit);
    void MemoryAdd();
    void MemorySubtract();
    void MemoryStore();
    /// Does nothing and returns false while the memory is 0.
    bool MemoryRecall();
    void MemoryClear() { memory = 0; }
    bool MemoryShown() const { return memory != 0; }

    /// The number of a display text ("-12,5"), or nothing.
    static std::optional<long double> ParseDisplay(const QString& text);
    static QString FormatDisplay(long double x);
    /// Combinations of k out of n as the "Com&b" key counts them (0 for k = 0 or k > n).
    static long double Comb1(int n, int k);

    const CalcState& state() const { return s_; }

private:
    void normalise();
    std::optional<long double> apply(long double x) const;
    CalcState& s_;
};
