/*
 * Builds the window shared by the games' analysis dialogs and the steps they share: reading and
 * checking the number edits, reporting progress, computing over the period's draws, and showing or
 * placing results. The edits' keys and focus changes are filtered here to move focus, reject
 * non-digits and check numbers on leaving an edit. ComputeChosen fetches the draws and the
 * computation through callbacks and fills the date list. ShowChosenResult fills the grid and
 * expands the window. The three button and menu slots a game supplies drive these helpers.
 */
#include "shell/dialogs/ChosenNumbersDialog.h"

#include "common/Bets.h"
#include "common/ChosenNumbers.h"
#include "common/Games.h"
#include "platform/Cursor.h"
#include "platform/Errors.h"
#include "platform/Furniture.h"
#include "platform/Help.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "shell/dialogs/DialogSupport.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

TChosenNumbersDialog::TChosenNumbersDialog(const ChosenNumbersForm& form, QWidget* parent)
    : QDialog(parent)
    , Form(form)
{
    setWindowTitle(form.title);
    Caption = new TMSOfficeCaption(this);
    Caption->setCaption(form.title);
    Caption->setColour(form.colour);

    GroupBox1 = new QGroupBox(form.groupCaption, this);
    auto* edits = new QGridLayout(GroupBox1);
    edits->setContentsMargins(8, 4, 8, 4);
    edits->setVerticalSpacing(4);
    // Each edit holds two characters and is filtered by this dialog. Edits go five to a row, so
    // edit 7 lands at row 1, column 2.
    for (int i = 0; i < form.edits; ++i) {
        auto* e = new QLineEdit(GroupBox1);
        e->setObjectName(QStringLiteral("Edit%1").arg(i + 2));
        e->setMaxLength(2);
        e->setFixedWidth(36);
        e->setAlignment(Qt::AlignCenter);
        PasteDigitsOnly(e);
        e->installEventFilter(this);
        edits->addWidget(e, i / 5, i % 5);
        Edits.push_back(e);
    }
    // Kept the same length as Edits; ReadNumbers and FirstBadNumber index the two in parallel.
    ChosenNumbers.assign(Edits.size(), 0);
    Button2 = new QPushButton(QStringLiteral("&Výpočet"), this);
    Button2->setDefault(true);
    Button3 = new QPushButton(QStringLiteral("V&sadit čísla"), this);
    // Stays disabled until ShowChosenResult allows betting.
    Button3->setEnabled(false);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), this);
    // The gauge stays hidden until setMaximum starts a computation.
    PB1 = MakeGauge(this, QStringLiteral("navy"));
    PB1->setTextVisible(false);
    PB1->setVisible(false);
    Label1 = new QLabel(QStringLiteral(" "), this);

    StringGrid1 = new QTableWidget(form.gridRows, 8, this);
    StringGrid1->setHorizontalHeaderLabels(
        { QString(), QStringLiteral("Četnost"), QStringLiteral("Nepadlo"), QStringLiteral("Průměr"),
            QStringLiteral("Rozdíl"), QStringLiteral("Odchylka"), QStringLiteral("Za sebou"), QStringLiteral("Body") });
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setColumnWidth(0, 74);
    for (int c = 1; c < 8; ++c)
        StringGrid1->setColumnWidth(c, 66);
    // 74 + 7·66 + 4 = 540 pixels, the width of the eight columns with no horizontal scroll bar.
    StringGrid1->setFixedWidth(74 + 7 * 66 + 4);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->horizontalHeader()->setFixedHeight(20);
    // As high as its rows: the expanded height leaves the rest of the window below it.
    StringGrid1->setFixedHeight(20 + form.gridRows * 18 + 2 * StringGrid1->frameWidth());
    StringGrid1->setToolTip(QStringLiteral("Pravé tlačítko myši = vyvolání skrytého menu"));
    StringGrid1->setVisible(false);
    Label2 = new QLabel(QStringLiteral("Datum losování + rozdíl ve dnech"), this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setMaxVisibleItems(17);
    QFont fixed(QStringLiteral("Liberation Mono"));
    fixed.setStyleHint(QFont::Monospace);
    ComboBox1->setFont(fixed);
    Label2->setVisible(false);
    ComboBox1->setVisible(false);

    PMenu = new QMenu(this);
    auto* insert = new QAction(QStringLiteral("&Vložit do schránky"), this);
    insert->setShortcut(Qt::Key_F5);
    insert->setShortcutContext(Qt::WindowShortcut);
    PMenu->addAction(insert);
    // Added to the window as well, so F5 works while the menu is closed.
    addAction(insert);
    connect(insert, &QAction::triggered, this, &TChosenNumbersDialog::Vloitdoschrnky1Click);
    // The same popup appears on the window, the number group and the grid.
    for (QWidget* w : std::initializer_list<QWidget*> { this, GroupBox1, StringGrid1 }) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
            [this, w](const QPoint& at) { PMenu->popup(w->mapToGlobal(at)); });
    }

    // The entry row fits the collapsed height: the edits, the activity beside them and the three
    // buttons stacked tight at the right.
    for (QPushButton* b : { Button2, Button3, Button1 })
        b->setFixedHeight(22);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* status = new QVBoxLayout;
    status->addStretch();
    status->addWidget(Label1);
    status->addWidget(PB1);
    auto* top = new QHBoxLayout;
    top->addWidget(GroupBox1, 0, Qt::AlignTop);
    top->addLayout(status, 1);
    top->addLayout(buttons);
    auto* together = new QVBoxLayout;
    together->addWidget(Label2);
    together->addWidget(ComboBox1);
    together->addStretch();
    auto* results = new QHBoxLayout;
    results->addWidget(StringGrid1, 1, Qt::AlignTop);
    results->addLayout(together);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 4, 8, 4);
    body->setSpacing(4);
    body->addLayout(top);
    body->addLayout(results, 1);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(Caption);
    main->addLayout(body, 1);

    // "Výpočet" runs inside Guarded, unlike the other two buttons.
    connect(Button2, &QPushButton::clicked, this, [this] { Guarded([this] { Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, &TChosenNumbersDialog::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TChosenNumbersDialog::Button1Click);
    // Watches every focus-window change of the application, not only this dialog's.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TChosenNumbersDialog::focusWindowChanged);

    setFixedWidth(860);
    // Starts collapsed; the grid and date list appear only after a computation with results.
    SetExpanded(false);
    // Centred for the height it grows to after a computation, so that it grows into the centre.
    CentreOverGameGrown(this, HeightFor(true));
}

void TChosenNumbersDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TChosenNumbersDialog::FormActivate()
{
    Edits[0]->setFocus();
}

void TChosenNumbersDialog::focusWindowChanged(QWindow* now)
{
    // Coming back from another program (no window of ours had the focus) leaves the focus where
    // the user left it.
    const QWindow* before = lastFocusWindow_;
    // Recorded on every change, including to no window, so the next change can tell where the
    // focus came from.
    lastFocusWindow_ = now;
    if (now && now == windowHandle() && before && before != now)
        FormActivate();
}

void TChosenNumbersDialog::keyPressEvent(QKeyEvent* e)
{
    // F1 opens help only for a form with a help context; other keys, and F1 otherwise, go to
    // QDialog.
    if (e->key() == Qt::Key_F1 && Form.helpContext != 0) {
        ShowHelpContext(Form.helpContext);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TChosenNumbersDialog::SetExpanded(bool expanded)
{
    StringGrid1->setVisible(expanded);
    ComboBox1->setVisible(expanded);
    Label2->setVisible(expanded);
    setFixedHeight(HeightFor(expanded));
}

int TChosenNumbersDialog::HeightFor(bool expanded) const
{
    return expanded ? Form.expandedHeight : Form.collapsedHeight;
}

void TChosenNumbersDialog::setActivity(const QString& text)
{
    Label1->setText(text);
    // Painted at once, so the text shows while the computation still holds the event loop.
    Label1->repaint();
}

void TChosenNumbersDialog::setMaximum(int m)
{
    // At least 1, so an empty period does not give a 0..0 range, which QProgressBar shows as a
    // busy indicator.
    PB1->setMaximum(std::max(m, 1));
    PB1->setValue(0);
    PB1->setVisible(true);
}

void TChosenNumbersDialog::setPosition(int p)
{
    PB1->setValue(std::min(p, PB1->maximum()));
}

void TChosenNumbersDialog::EndProgress()
{
    PB1->setVisible(false);
    PB1->setValue(0);
    setActivity(QStringLiteral(" "));
}

QStringList TChosenNumbersDialog::EditTexts() const
{
    QStringList texts;
    for (const QLineEdit* e : Edits)
        texts << e->text();
    return texts;
}

void TChosenNumbersDialog::ReadNumbers()
{
    for (size_t i = 0; i < Edits.size(); ++i) {
        bool ok = false;
        const int v = Edits[i]->text().trimmed().toInt(&ok);
        // Text that is not a number in 0..255 reads as 0, the same as an empty edit.
        ChosenNumbers[i] = ok && v >= 0 && v <= 255 ? uint8_t(v) : 0;
    }
}

std::optional<int> TChosenNumbersDialog::FirstBadNumber() const
{
    // Returns the first index whose number exceeds maxNumber or repeats an earlier nonzero number,
    // e.g. {5, 0, 5} gives 2. Zeros never count as repeats.
    for (size_t j = 0; j < ChosenNumbers.size(); ++j) {
        if (ChosenNumbers[j] > Form.maxNumber)
            return int(j);
        for (size_t i = 0; i < j; ++i)
            if (ChosenNumbers[j] != 0 && ChosenNumbers[i] == ChosenNumbers[j])
                return int(j);
    }
    return std::nullopt;
}

bool TChosenNumbersDialog::CheckNumbers()
{
    if (!FirstBadNumber())
        return true;
    Beep();
    // Clears the edit last left, which is not always the bad one. Focus is set through a zero
    // timer so it lands after the current focus change completes.
    if (lastLeft_ >= 0) {
        QLineEdit* e = Edits[size_t(lastLeft_)];
        e->clear();
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
    }
    // Reset so a later check does not clear the same edit again. The numbers are re-read to match
    // the cleared edit.
    lastLeft_ = -1;
    ReadNumbers();
    return false;
}

bool TChosenNumbersDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only the number edits are handled here; other objects go to QDialog.
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it == Edits.end())
        return QDialog::eventFilter(watched, event);
    const int i = static_cast<int>(it - Edits.begin());
    const int last = static_cast<int>(Edits.size()) - 1;
    QLineEdit* e = *it;
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsEnterKey(*k)) {
            // The first edit needs a number; a filled edit passes to the next one, the last one
            // and an empty one to "Výpočet".
            if (i == 0) {
                // Enter in an empty first edit is consumed and the focus stays there.
                if (!e->text().isEmpty())
                    Edits[1]->setFocus();
            } else if (i < last && !e->text().isEmpty()) {
                Edits[size_t(i + 1)]->setFocus();
            } else {
                Button2->setFocus();
            }
            return true;
        }
        // Keys that would type a non-digit are beeped and swallowed.
        if (TypesNonDigit(*k)) {
            Beep();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // The focus-out event itself is not consumed; the edit still gets it.
        editExit(i);
    }
    return QDialog::eventFilter(watched, event);
}

void TChosenNumbersDialog::editExit(int index)
{
    ReadNumbers();
    lastLeft_ = index;
    QLineEdit* e = Edits[size_t(index)];
    const QString t = e->text().trimmed();
    // A typed zero is not a number: the edit is emptied and refocused without a beep.
    if (t == QStringLiteral("0") || t == QStringLiteral("00")) {
        e->clear();
        ReadNumbers();
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
        return;
    }
    // An empty edit is left unchecked.
    if (!t.isEmpty())
        CheckNumbers();
}

void TChosenNumbersDialog::FillResultGrid(const QStringList& together, const std::vector<QStringList>& rows)
{
    // Every cell gets a fresh empty item first, so old rows are cleared and item() below is never
    // null.
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            StringGrid1->setItem(r, c, new QTableWidgetItem);
    if (rows.empty())
        return;
    auto put = [this](int r, const QString& head, const QStringList& cells) {
        if (r >= StringGrid1->rowCount())
            return;
        StringGrid1->item(r, 0)->setText(head);
        // Cells past the grid's seven value columns are dropped.
        for (int c = 0; c < cells.size() && c + 1 < StringGrid1->columnCount(); ++c) {
            StringGrid1->item(r, c + 1)->setText(cells[c]);
            StringGrid1->item(r, c + 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    put(0, QStringLiteral("Všechny"), together);
    // Row k+1 is labelled by edit k, so rows must come in the edits' order. Rows beyond the edits
    // or the grid are ignored.
    for (size_t k = 0; k < rows.size() && k < Edits.size(); ++k)
        put(static_cast<int>(k) + 1, QStringLiteral("číslo ") + Edits[k]->text(), rows[k]);
}

std::optional<bool> TChosenNumbersDialog::ClipboardPlace(ChosenNumbersClipboard* clip)
{
    if (!clip) {
        MessageDlg(ClipboardMissingText, MsgType::Information, mbOK);
        return std::nullopt;
    }
    // Full means as many rows as the capacity allows.
    if (clip->rowCount() >= clip->capacity()) {
        clip->showFull();
        return std::nullopt;
    }
    bool replace = true;
    // An empty clipboard is replaced without asking.
    if (clip->rowCount() > 0) {
        const int answer = MessageDlg(OverwriteClipboardQuestion, MsgType::Confirmation, mbYesNoCancel);
        // Cancel and a box closed without an answer both abort; Yes replaces and No appends.
        if (answer == mrCancel || answer == mrNone) {
            SetScreenCursor(crDefault);
            return std::nullopt;
        }
        replace = answer == mrYes;
    }
    // Activated again after the message box so the dialog is in front.
    activateWindow();
    return replace;
}

bool TChosenNumbersDialog::MayBet(bool computed, bool betInstalled) const
{
    QString player;
    // The player is read from the open game window, if there is one.
    if (GameWindow* w = OpenGameWindow())
        player = w->CurrentPlayer;
    return computed && betInstalled && player != ComputerPlayerName;
}

bool TChosenNumbersDialog::ComputeChosen(
    const PeriodDrawsOf& draws, const ChosenComputation& compute, const QString& noDrawsMessage)
{
    static const QString computing = QStringLiteral("výpočet statistiky vybraných čísel ...");
    // Re-read first, because FirstBadNumber checks ChosenNumbers rather than the texts.
    ReadNumbers();
    std::vector<int> numbers = ChosenNumbersOf(EditTexts());
    // Alt+V runs the computation without leaving an edit: its numbers are checked here too.
    if (FirstBadNumber()) {
        Beep();
        numbers.clear();
    }
    bool ran = false;
    // Settings are required because the weights and the period come from them.
    if (!numbers.empty() && Settings) {
        StatOutcome outcome = StatOutcome::Done;
        // The callback reports through this dialog as the Progress. The outcome it sets is not
        // read here.
        const std::optional<DrawList> period = draws(*this, outcome);
        if (period) {
            setMaximum(static_cast<int>(period->size()));
            setActivity(computing);
            // The list is cleared only when draws were obtained, so a failed fetch keeps the
            // previous dates.
            ComboBox1->clear();
            const PointsWeights w { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
            ComboBox1->addItems(compute(*period, numbers, w));
            setPosition(static_cast<int>(period->size()));
            ComboBox1->setCurrentIndex(0);
            ran = true;
        }
        // Runs whether or not draws were obtained, so the gauge never stays shown.
        EndProgress();
    }
    // Checked even when no numbers were computed, so a game without a period always closes.
    ClosesWithoutPeriod(noDrawsMessage);
    return ran;
}

bool TChosenNumbersDialog::ClosesWithoutPeriod(const QString& noDrawsMessage)
{
    // A usable period needs at least one draw and both a start and an end.
    if (Settings && PeriodDrawCount(*Settings, Form.game) >= 1 && !PeriodStart(*Settings, Form.game).isEmpty()
        && !PeriodEnd(*Settings, Form.game).isEmpty())
        return false;
    // Without draws in the period there is nothing to analyse: the window closes.
    if (!noDrawsMessage.isEmpty())
        MessageDlg(noDrawsMessage, MsgType::Warning, mbOK);
    // Deferred to the event loop so the calling handler finishes before the dialog is rejected.
    QTimer::singleShot(0, this, &QDialog::reject);
    return true;
}

void TChosenNumbersDialog::ShowChosenResult(
    const QStringList& together, const std::vector<QStringList>& rows, bool betInstalled)
{
    FillResultGrid(together, rows);
    // With no rows the window collapses and betting stays disabled.
    const bool shown = !rows.empty();
    SetExpanded(shown);
    Button3->setEnabled(MayBet(shown, betInstalled));
}

bool TChosenNumbersDialog::ChosenForClipboard(int computed, int needed, const QString& onlyMessage)
{
    // No computation is reported first; only then is a count other than the needed one reported
    // with onlyMessage.
    if (computed == 0) {
        MessageDlg(NoComputationText, MsgType::Warning, mbOK);
        return false;
    }
    if (computed != needed) {
        MessageDlg(onlyMessage, MsgType::Warning, mbOK);
        return false;
    }
    return true;
}

void TChosenNumbersDialog::Button1Click()
{
    close();
}
