/*
 * A modeless pocket calculator: a display, a memory marker and a 6 x 5 grid of buttons, each of
 * which calls the CalcEngine and then redraws. The engine starts from ProgramCalcState(). Keyboard
 * keys are mapped to buttons by HandleKey, which clicks them, so keys and mouse share one path.
 * Focus is always put back on "=", so an event filter on that button passes its key presses to
 * HandleKey as well. ShowCalculator keeps the one window in Calc, and the destructor clears Calc
 * once WA_DeleteOnClose frees the window.
 */
#include "shell/dialogs/F_Calc.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QVBoxLayout>

TCalc::TCalc(QWidget* parent)
    : GameDialog(parent)
    , engine_(ProgramCalcState())
{
    setWindowTitle(QStringLiteral("Kalkulačka"));
    MSOfficeCaption1->setCaption(QStringLiteral("Kalkulačka"));
    HelpContext = 99;
    // Closing frees the window, and the destructor then resets Calc so that ShowCalculator builds
    // a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* v = new QVBoxLayout(Body);
    auto* top = new QHBoxLayout;
    LabelM = new QLabel(QStringLiteral("M"), Body);
    LabelM->setFixedWidth(16);
    L = new QLabel(QStringLiteral("0"), Body);
    L->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    L->setAutoFillBackground(true);
    L->setStyleSheet(QStringLiteral("QLabel { background: #000080; color: white; font-weight: bold; padding: 2px; }"));
    L->setMinimumWidth(220);
    top->addWidget(LabelM);
    top->addWidget(L, 1);
    v->addLayout(top);

    auto* g = new QGridLayout;
    v->addLayout(g);
    // The lambdas hold the engine by reference. It is a member of the dialog that owns the
    // buttons, so it lives as long as they do.
    auto& e = engine_;
    QPushButton* digits[10];
    for (int d = 0; d <= 9; ++d)
        digits[d] = key(QString::number(d), [&e, d] { e.Digit(d); });
    // digits[] is indexed by value, so BitBtn1 to BitBtn9 are "1" to "9" and BitBtn10 is "0".
    BitBtn1 = digits[1], BitBtn2 = digits[2], BitBtn3 = digits[3], BitBtn4 = digits[4], BitBtn5 = digits[5];
    BitBtn6 = digits[6], BitBtn7 = digits[7], BitBtn8 = digits[8], BitBtn9 = digits[9], BitBtn10 = digits[0];
    BitBtn11 = key(QStringLiteral("&M+"), [&e] { e.MemoryAdd(); });
    BitBtn12 = key(QStringLiteral("M-"), [&e] { e.MemorySubtract(); });
    BitBtn13 = key(QStringLiteral("M&R"), [&e] { e.MemoryRecall(); });
    BitBtn14 = key(QStringLiteral("MC"), [&e] { e.MemoryClear(); });
    BitBtn15 = key(QStringLiteral("+/-"), [&e] { e.Negate(); });
    BitBtn16 = key(QStringLiteral(","), [&e] { e.Comma(); });
    // The operators reach the engine as codes 1 to 4, in the order /, X, -, +.
    BitBtn17 = key(QStringLiteral("/"), [&e] { e.Operator(1); });
    BitBtn18 = key(QStringLiteral("X"), [&e] { e.Operator(2); });
    BitBtn19 = key(QStringLiteral("-"), [&e] { e.Operator(3); });
    BitBtn20 = key(QStringLiteral("+"), [&e] { e.Operator(4); });
    BitBtn21 = key(QStringLiteral("="), [&e] { e.Equals(); });
    BitBtn22 = key(QStringLiteral("&X->M"), [&e] { e.MemoryStore(); });
    BitBtn23 = key(QStringLiteral("&C"), [&e] { e.Clear(); });
    BitBtn24 = key(QStringLiteral("x²"), [&e] { e.Square(); });
    BitBtn25 = key(QStringLiteral("√x"), [&e] { e.SquareRoot(); });
    BitBtn26 = key(QStringLiteral("&Pi"), [&e] { e.Pi(); });
    BitBtn27 = key(QStringLiteral("<--"), [&e] { e.Backspace(); });
    BitBtn28 = key(QStringLiteral("Com&b"), [&e] { e.Comb(); });
    // Rnd goes through the dialog, not straight to the engine, because it must first ask for a
    // number.
    BitBtn29 = key(QStringLiteral("Rnd"), [this] { Rnd(); });
    BitBtn30 = key(QStringLiteral("CE"), [&e] { e.ClearEntry(); });
    // "=" is the default button. The filter lets keys typed while it has focus still reach
    // HandleKey.
    BitBtn21->setDefault(true);
    BitBtn21->installEventFilter(this);

    // Positions in this table are the grid's rows and columns, top to bottom. The buttons already
    // exist, so this only places them.
    QPushButton* const layout[6][5] = {
        { BitBtn11, BitBtn12, BitBtn22, BitBtn13, BitBtn14 },
        { BitBtn23, BitBtn30, BitBtn27, BitBtn24, BitBtn25 },
        { BitBtn7, BitBtn8, BitBtn9, BitBtn17, BitBtn26 },
        { BitBtn4, BitBtn5, BitBtn6, BitBtn18, BitBtn28 },
        { BitBtn1, BitBtn2, BitBtn3, BitBtn19, BitBtn29 },
        { BitBtn10, BitBtn16, BitBtn15, BitBtn20, BitBtn21 },
    };
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 5; ++c)
            g->addWidget(layout[r][c], r, c);

    // The memory is cleared with each new window; the pending operation lives on.
    engine_.MemoryClear();
    // Shows the engine's current display before the window appears.
    refresh();
    resize(300, 290);
    CentreOverGame(this);
}

TCalc::~TCalc()
{
    if (Calc == this)
        Calc = nullptr;
}

QPushButton* TCalc::key(const QString& caption, std::function<void()> action)
{
    auto* b = new QPushButton(caption, Body);
    // A mouse click does not take focus. The click handler below puts focus back on "=" anyway.
    b->setFocusPolicy(Qt::TabFocus);
    b->setMinimumSize(44, 28);
    // Every button runs its action, redraws the display, then refocuses "=" so that the next Enter
    // computes the result.
    connect(b, &QPushButton::clicked, this, [this, action = std::move(action)] {
        action();
        refresh();
        BitBtn21->setFocus();
    });
    return b;
}

void TCalc::refresh()
{
    L->setText(engine_.display);
    LabelM->setVisible(engine_.MemoryShown());
}

void TCalc::Rnd()
{
    // The answer is handed to the engine unparsed, together with a generator that returns a digit
    // from 0 to 9 on each call.
    const auto answer = InputQuery(QStringLiteral("Zadejte číslo od 1 do 33"), QString());
    engine_.Random(answer, [] { return static_cast<int>(QRandomGenerator::global()->bounded(10)); });
    refresh();
}

bool TCalc::HandleKey(int k, Qt::KeyboardModifiers m)
{
    // KeypadModifier tells the keypad's / * - + apart from the main keyboard's keys. The main
    // keyboard's keys return false and go on to the dialog.
    const bool keypad = m & Qt::KeypadModifier;
    QPushButton* b = nullptr;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) {
        // The table is indexed by k - Key_0, so Key_0 maps to BitBtn10 ("0") and Key_7 maps to
        // BitBtn7.
        QPushButton* const digits[]
            = { BitBtn10, BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7, BitBtn8, BitBtn9 };
        b = digits[k - Qt::Key_0];
    } else if (k == Qt::Key_Comma || k == Qt::Key_Period) {
        // Both comma and period enter the decimal comma.
        b = BitBtn16;
    } else if (keypad && k == Qt::Key_Slash) {
        b = BitBtn17;
    } else if (keypad && k == Qt::Key_Asterisk) {
        b = BitBtn18;
    } else if (keypad && k == Qt::Key_Minus) {
        b = BitBtn19;
    } else if (keypad && k == Qt::Key_Plus) {
        b = BitBtn20;
    } else if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        b = BitBtn21;
    } else if (k == Qt::Key_Backspace) {
        b = BitBtn27;
    } else if (k == Qt::Key_Escape) {
        // Escape closes the window, which frees it because of WA_DeleteOnClose.
        close();
        return true;
    }
    if (!b)
        return false;
    // click() runs the same handler as a mouse click, including the redraw and the refocus.
    b->click();
    return true;
}

void TCalc::keyPressEvent(QKeyEvent* e)
{
    // Unhandled keys reach GameDialog, so F1 still opens help.
    if (!HandleKey(e->key(), e->modifiers()))
        GameDialog::keyPressEvent(e);
}

bool TCalc::eventFilter(QObject* o, QEvent* e)
{
    // Only key presses on "=" are intercepted. A handled key returns true, so the button does not
    // also process it.
    if (o == BitBtn21 && e->type() == QEvent::KeyPress) {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (HandleKey(ke->key(), ke->modifiers()))
            return true;
    }
    return GameDialog::eventFilter(o, e);
}

void ShowCalculator()
{
    // The live window is reused. A new one gets the game window as its parent when there is one.
    if (!Calc) {
        GameWindow* gw = OpenGameWindow();
        Calc = new TCalc(gw ? gw->Window() : nullptr);
        // The Qt::Window flag makes it a top-level window despite the parent. Being non-modal
        // leaves the game window usable.
        Calc->setWindowFlag(Qt::Window);
        Calc->setModal(false);
    }
    // Showing, raising and activating brings an existing calculator to the front as well.
    Calc->show();
    Calc->raise();
    Calc->activateWindow();
}
