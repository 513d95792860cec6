/*
 * Lets the user type, or draw at random, one combination for the open game's clipboard. The
 * constructor sizes the dialog to the game (Positions visible edits, numbers up to MaxNumber), and
 * showEvent fills the edits once from the selected clipboard row in mode 1. The event filter
 * passes each edit's keys to editKey and its focus-out to editExit. ReadNumbers is the shared
 * check: it rebuilds Numbers and Count from the edits and flags an out-of-range or repeated
 * number. Button3Click runs it again before handing Numbers and Count to the game window's
 * insertion routine.
 */
#include "shell/dialogs/F_Rucne.h"

#include "common/Games.h"
#include "platform/KeyFilter.h"
#include "shell/dialogs/NumberEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <random>

TRucne::TRucne(int tag, QWidget* parent)
    : GameDialog(parent)
    , Mode(tag)
{
    Rucne = this;
    setObjectName(QStringLiteral("Rucne"));
    const QString title = QStringLiteral("Ruční zadání čísel do schránky");
    setWindowTitle(title);
    MSOfficeCaption1->setCaption(title);
    MSOfficeCaption1->setTextColour(clYellow);
    const GameId game = OpenGame();
    QString group = QStringLiteral("  Zadejte 1 - 10 čísel  ");
    if (game == GameId::Sportka) {
        Positions = 6;
        group = QStringLiteral("  Zadejte 6 čísel  ");
    } else if (game == GameId::Ze40) {
        Positions = 5;
        group = QStringLiteral("  Zadejte 5 čísel  ");
    }
    // With no game open the range stays 1..80.
    MaxNumber = game == GameId::None ? 80 : Game(game).maxNumber;

    GroupBox1 = new QGroupBox(group, Body);
    QFont bold = GroupBox1->font();
    bold.setBold(true);
    GroupBox1->setFont(bold);
    auto* g = new QGridLayout(GroupBox1);
    // All ten edits always exist, but only the first Positions are shown. They sit in two rows of
    // five, so i = 7 goes to row 1, column 2.
    for (int i = 0; i < 10; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFixedWidth(34);
        e->setAlignment(Qt::AlignCenter);
        PasteDigitsOnly(e);
        // Lets eventFilter see this edit's keys and focus changes.
        e->installEventFilter(this);
        e->setVisible(i < Positions);
        g->addWidget(e, i / 5, i % 5);
        Edits[size_t(i)] = e;
    }
    Button3 = new QPushButton(QStringLiteral("&Vložit do schránky"), Body);
    Button1 = new QPushButton(QStringLiteral("&Náhodně"), Body);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* v = new QVBoxLayout(Body);
    v->addWidget(GroupBox1);
    v->addLayout(buttons);
    connect(Button3, &QPushButton::clicked, this, &TRucne::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TRucne::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TRucne::~TRucne()
{
    // Clears the global only while it still points at this dialog.
    if (Rucne == this)
        Rucne = nullptr;
}

void TRucne::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    // showEvent runs on every show; sizing, centring and filling happen only the first time, so
    // showing the dialog again keeps what was typed.
    if (filled_)
        return;
    filled_ = true;
    adjustSize();
    CentreOverGame(this);
    if (Mode == 1) {
        if (GameWindow* w = OpenGameWindow()) {
            const std::vector<int> row = w->SelectedClipboardRow();
            // Copies the row until its first zero, its end or Positions. A row {3, 17, 0, …} fills
            // only the first two edits.
            for (int i = 0; i < Positions && size_t(i) < row.size() && row[size_t(i)] != 0; ++i)
                Edits[size_t(i)]->setText(QString::number(row[size_t(i)]));
        }
    }
    Edits[0]->setFocus();
}

bool TRucne::ReadNumbers()
{
    // Resets the results so they reflect only the current texts.
    Count = 0;
    Numbers = {};
    for (int p = 0; p < Positions; ++p) {
        bool ok = false;
        const int v = Edits[size_t(p)]->text().trimmed().toInt(&ok);
        if (ok) {
            // The clamp makes the value fit uint8_t; a negative number is stored as 0 yet still
            // counted.
            Numbers[size_t(p)] = uint8_t(std::clamp(v, 0, 255));
            ++Count;
        }
    }
    bool clean = true;
    // Every pair of visible positions is compared, and Positions is at least 5, so each value
    // above MaxNumber is caught in some pair. Zeros (empty edits) never count as a repeat.
    for (int i = 0; i < Positions; ++i)
        for (int j = i + 1; j < Positions; ++j) {
            const int a = Numbers[size_t(i)], b = Numbers[size_t(j)];
            if (a > MaxNumber || b > MaxNumber || (a == b && a != 0)) {
                Beep();
                clean = false;
                // With no edit recorded as left last, the loop only beeps for each offending pair
                // and the method returns false at the end.
                if (LeftLast >= 0) {
                    Edits[size_t(LeftLast)]->clear();
                    Edits[size_t(LeftLast)]->setFocus();
                    // Reset so that a later check does not clear the same edit again.
                    LeftLast = -1;
                    return false;
                }
            }
        }
    return clean;
}

void TRucne::editExit(int i)
{
    // Recorded before the check, so ReadNumbers clears this edit if it holds the offending number.
    LeftLast = i;
    QLineEdit* e = Edits[size_t(i)];
    // "0" and "00" are not valid numbers; the edit is emptied and keeps the focus.
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
        return;
    }
    // Leaving an empty edit triggers no check.
    if (!e->text().isEmpty())
        ReadNumbers();
}

void TRucne::Button3Click()
{
    // First gate, using Count from the previous check: a gap among the counted positions refuses
    // the insertion.
    const int n = Count;
    for (int p = 0; p < n; ++p)
        if (Numbers[size_t(p)] == 0) {
            Beep();
            return;
        }
    const GameId game = OpenGame();
    // No edit is cleared here; an offending pair only beeps and stops the insertion.
    LeftLast = -1;
    if (!ReadNumbers())
        return;
    // Every game needs its full count; Šťastných 10 at least one number.
    const bool complete = game == GameId::Sportka ? Count == 6 : game == GameId::Ze40 ? Count == 5 : Count >= 1;
    if (!complete) {
        Beep();
        return;
    }
    // Count counts filled edits anywhere, so the numbers must start at the first edit with no gap.
    // With edits 1 and 2 filled and edit 0 empty, Count is 2 and Numbers[0] is 0, so the insertion
    // is refused.
    for (int p = 0; p < Count; ++p)
        if (Numbers[size_t(p)] == 0) {
            Beep();
            return;
        }
    if (GameWindow* w = OpenGameWindow())
        w->InsertClipboardRow(Numbers, Count, Mode == 1);
}

void TRucne::Button1Click()
{
    const GameId game = OpenGame();
    int n = Positions;
    // Only Šťastných 10, or no open game, asks how many numbers to draw; the other games draw
    // Positions numbers.
    if (game == GameId::St10 || game == GameId::None) {
        const std::optional<QString> answer
            = InputQuery(QStringLiteral("Výběr náhodných čísel"), QStringLiteral("Kolik vybrat čísel (1-10) ?"));
        if (!answer)
            return;
        bool ok = false;
        n = answer->trimmed().toInt(&ok);
        if (!ok)
            return;
        // An answer outside 1..10 draws nothing and only re-checks the current edits.
        if (n < 1 || n > 10) {
            LeftLast = -1;
            ReadNumbers();
            return;
        }
    }
    // The loop below reads drawn[0..n-1], so the call must return at least n values.
    const std::vector<int> drawn = DrawDistinctNumbers(n, MaxNumber);
    // All ten edits are cleared, hidden ones included, so a draw of 3 after a draw of 8 leaves no
    // old numbers behind.
    for (QLineEdit* e : Edits)
        e->clear();
    for (int i = 0; i < n; ++i)
        Edits[size_t(i)]->setText(QString::number(drawn[size_t(i)]));
    Button3->setFocus();
    LeftLast = -1;
    // Refreshes Numbers and Count for the drawn numbers without clearing any edit.
    ReadNumbers();
}

bool TRucne::editKey(int i, QKeyEvent* k)
{
    const int key = k->key();
    // Enter moves the focus forward. The first edit moves on only when filled. The last visible
    // edit goes to the insert button when filled, or always when it is the tenth. A middle edit
    // goes to the next edit when filled, otherwise to the button. Returning true consumes the key
    // before the dialog sees it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const bool filled = !Edits[size_t(i)]->text().isEmpty();
        const bool last = i + 1 >= Positions;
        if (i == 0) {
            if (filled)
                Edits[1]->setFocus();
        } else if (last) {
            // The game's last edit: Edit6 of 5 ze 40, Edit7 of Sportka, Edit11.
            if (filled || i == 9)
                Button3->setFocus();
        } else {
            (filled ? static_cast<QWidget*>(Edits[size_t(i + 1)]) : Button3)->setFocus();
        }
        return true;
    }
    return RejectNonDigit(k);
}

bool TRucne::eventFilter(QObject* watched, QEvent* event)
{
    bool consumed = false;
    // When the helper takes the event, consumed decides whether it is swallowed; other events go
    // to the base filter.
    if (RouteNumberEditEvent(
            Edits, watched, event, [this](int i, QKeyEvent* k) { return editKey(i, k); },
            [this](int i) { editExit(i); }, consumed))
        return consumed;
    return GameDialog::eventFilter(watched, event);
}

void ShowManualEntry(int tag)
{
    GameWindow* w = OpenGameWindow();
    // The game window, when one is open, becomes the dialog's parent.
    ShowModalForm(Rucne, tag, w ? w->Window() : nullptr);
}
