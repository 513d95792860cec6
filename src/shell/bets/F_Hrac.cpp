/*
 * A dialog that takes a new player's name, cash deposit and fictive fund, checks them and appends
 * the player to the open game's players table. Enter moves focus from the name to the cash field,
 * then to the fictive field, then to "Potvrdit"; the two amount fields filter typed keys through
 * TypesNonDigit. Button1Click rejects an empty or duplicate name and bad amounts before AddPlayer
 * writes the row in one transaction, and the saved name becomes the game window's current player.
 * ShowNewPlayerDialog runs the dialog modally over the game window.
 */
#include "shell/bets/F_Hrac.h"

#include "common/GameTables.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Table.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <algorithm>

TFHrac::TFHrac(QWidget* parent)
    : GameDialog(parent)
{
    Beep();
    setWindowTitle(QStringLiteral("Informace o novém hráči"));
    MSOfficeCaption1->setCaption(QStringLiteral("Informace o novém hráči"));
    HelpContext = 999;
    auto* g = new QGridLayout(Body);
    Edit1 = new QLineEdit(Body);
    Edit1->setMaxLength(PlayerNameLength);
    Edit2 = new QLineEdit(Body);
    Edit2->setMaxLength(7);
    Edit3 = new QLineEdit(Body);
    Edit3->setMaxLength(7);
    g->addWidget(new QLabel(QStringLiteral("Jméno "), Body), 0, 0);
    g->addWidget(Edit1, 0, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Pěněžní vklad"), Body), 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Kč"), Body), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Fiktivní fond"), Body), 2, 0);
    g->addWidget(Edit3, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Kč"), Body), 2, 2);
    Button1 = new QPushButton(QStringLiteral("&Potvrdit"), Body);
    Button2 = new QPushButton(QStringLiteral("&Opustit"), Body);
    g->addWidget(Button1, 3, 1);
    g->addWidget(Button2, 3, 2);
    for (QLineEdit* e : { Edit1, Edit2, Edit3 })
        e->installEventFilter(this);
    PasteDigitsOnly(Edit2);
    PasteDigitsOnly(Edit3);
    connect(Button1, &QPushButton::clicked, this, &TFHrac::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    resize(320, 150);
    CentreOverGame(this);
}

TFHrac::~TFHrac()
{
    // The shared FHrac pointer is reset only when it points at this instance, so destroying
    // another instance leaves it untouched.
    if (FHrac == this)
        FHrac = nullptr;
}

void TFHrac::showEvent(QShowEvent* e)
{
    GameDialog::showEvent(e);
    Edit1->setFocus();
}

// Returns true to swallow the key. Enter in a non-empty field advances focus as traced below; the
// handled Enter never reaches the edit itself.
bool TFHrac::EditKeyPress(QLineEdit* edit, const QKeyEvent& e)
{
    const bool enter = IsEnterKey(e);
    if (enter && !edit->text().isEmpty()) {
        if (edit == Edit1) {
            Edit2->setFocus();
        } else if (edit == Edit2) {
            // The fictive fund defaults to 5000 only when its field is still empty as focus
            // reaches it.
            if (Edit3->text().isEmpty())
                Edit3->setText(QStringLiteral("5000"));
            Edit3->setFocus();
        } else {
            // The player is stored only when "Potvrdit" is pressed.
            Button1->setFocus();
        }
        return true;
    }
    // Enter in an empty field is swallowed without moving focus, and every other key in the name
    // field passes through unfiltered.
    if (edit == Edit1 || enter)
        return enter;
    // A paste goes to the edit, which takes digits only and beeps at anything else.
    if (e.matches(QKeySequence::Paste))
        return false;
    return TypesNonDigit(e);
}

bool TFHrac::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == Edit1 || o == Edit2 || o == Edit3)) {
        return EditKeyPress(static_cast<QLineEdit*>(o), *static_cast<QKeyEvent*>(e));
    }
    return GameDialog::eventFilter(o, e);
}

void AddPlayer(TTable& players, const QString& name, int cash, int fictive)
{
    // The transaction is committed only after Post succeeds; a throw from a field setter or Post
    // cancels the appended row and rethrows before Commit is reached.
    Transaction tx;
    players.Append();
    try {
        players.FieldByName(QStringLiteral("Jmeno")).SetAsString(name);
        players.FieldByName(QStringLiteral("FondP")).SetAsInteger(cash);
        // Both balances start equal to their deposits and all four counters start at zero.
        players.FieldByName(QStringLiteral("Stav")).SetAsInteger(cash);
        players.FieldByName(QStringLiteral("PocetS")).SetAsInteger(0);
        players.FieldByName(QStringLiteral("PocetV")).SetAsInteger(0);
        players.FieldByName(QStringLiteral("StavF")).SetAsInteger(fictive);
        players.FieldByName(QStringLiteral("FondF")).SetAsInteger(fictive);
        players.FieldByName(QStringLiteral("PocetFS")).SetAsInteger(0);
        players.FieldByName(QStringLiteral("PocetFV")).SetAsInteger(0);
        players.Post();
    } catch (...) {
        players.Cancel();
        throw;
    }
    tx.Commit();
}

// Empty text counts as 0, and more than 7 characters or any non-ASCII-digit gives no value: ""
// gives 0, "5000" gives 5000, "12a" gives nullopt. The 7-digit cap keeps the largest value,
// 9999999, well inside int.
std::optional<int> FundOf(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (text.size() > 7
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return std::nullopt;
    return text.toInt();
}

namespace
{
bool nameExists(TTable& players, const QString& name)
{
    // Scans the whole table with any filter lifted, then restores the filter and, where the
    // bookmark is still valid, the position. The match is exact and case-sensitive, with no
    // trimming.
    const TBookmark here = players.GetBookmark();
    bool found = false;
    const bool filtered = players.Filtered();
    players.SetFiltered(false);
    for (players.First(); !players.Eof() && !found; players.Next())
        found = players.FieldByName(QStringLiteral("Jmeno")).AsString() == name;
    players.SetFiltered(filtered);
    if (players.BookmarkValid(here))
        players.GotoBookmark(here);
    return found;
}
} // namespace

void TFHrac::Button1Click()
{
    const QString name = Edit1->text();
    // Only a name that is blank after trimming is refused; the name is stored and compared
    // untrimmed.
    if (name.trimmed().isEmpty()) {
        Beep();
        MessageDlg(QStringLiteral("Není zadáno jméno hráče. Nelze uložit !!!"), MsgType::Error, mbOK);
        Edit1->setFocus();
        return;
    }
    TTable* players = OpenGameDataSets().Hraci;
    try {
        if (!players || !players->Active())
            throw KvelorError(QStringLiteral("Tabulka hráčů není otevřena."));
        if (nameExists(*players, name)) {
            Beep();
            MessageDlg(QStringLiteral("Hráč %1 je již v evidenci. Nelze uložit !!!").arg(name), MsgType::Error, mbOK);
            Edit1->setFocus();
            return;
        }
        const auto cash = FundOf(Edit2->text());
        const auto fictive = FundOf(Edit3->text());
        if (!cash || !fictive) {
            // When both amounts are invalid, cash is empty, so the cash field is reported and
            // focused first.
            QLineEdit* bad = cash ? Edit3 : Edit2;
            Beep();
            MessageDlg(NotAWholeAmountText.arg(bad->text()), MsgType::Error, mbOK);
            bad->setFocus();
            return;
        }
        AddPlayer(*players, name, *cash, *fictive);
    } catch (const KvelorError& e) {
        // Any other failure says what failed instead of claiming a duplicate name.
        Beep();
        MessageDlg(QStringLiteral("Hráče %1 nelze uložit !!!\r").arg(name) + e.text(), MsgType::Error, mbOK);
        Edit1->setFocus();
        return;
    }
    if (GameWindow* gw = OpenGameWindow())
        gw->CurrentPlayer = name;
    players->First();
    accept();
}

bool ShowNewPlayerDialog()
{
    GameWindow* gw = OpenGameWindow();
    // True only when Button1Click accepted the dialog after storing the player.
    return ShowModalForm(FHrac, gw ? gw->Window() : nullptr) == mrOk;
}
