/*
 * Runs the input view shared by every game's stored-systems window. The constructor and buildInput
 * lay out the system list, the chosen system's figures and one edit per number of the game;
 * FormCreate then fills the list, filters the saved sets to the game's type and loads the first
 * system. Each choice in the list goes through ComboBox1Change, which reads the record's figures
 * and then ReadSystemNumbers. ReadSystemNumbers copies the edits into PlayerNumbers, checks them,
 * and enables "Zobrazit" and "Uložit" only for a complete set. The saved-sets table stays filtered
 * while the window is open and is unfiltered on close and on destruction.
 */
#include "shell/systems/SystemNumbersDialog.h"

#include "common/SystemNumbers.h"
#include "platform/Errors.h"
#include "platform/KeyFilter.h"
#include "platform/Prompter.h"
#include "platform/Table.h"
#include "platform/TableFilter.h"
#include "shell/dialogs/NumberEdits.h"
#include "shell/dialogs/WindowRun.h"
#include "shell/game/DrawCacheBuild.h"
#include "shell/game/PeriodFilter.h"
#include "shell/start/SInit.h"
#include "shell/systems/SystemList.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <random>

namespace
{
// Text that is not a whole number, including empty text, gives 0; any other value is clamped to
// 0..99, so " 7 " gives 7 and "123" gives 99.
int systemEditValue(const QLineEdit* e)
{
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok ? std::clamp(v, 0, 99) : 0;
}
} // namespace

// PlayerNumbers gets one zero per number of the game, and buildInput makes as many edits, so Edits
// and PlayerNumbers always have the same length.
TSystemNumbersDialog::TSystemNumbersDialog(const SystemInputLayout& input, QWidget* parent)
    : GameDialog(parent)
    , Input(input)
    , PlayerNumbers(size_t(Game(input.game).maxNumber), 0)
{
    HelpContext = Input.inputHelp;
    const QString caption = QString::fromUtf8(Input.caption);
    setWindowTitle(caption);
    MSOfficeCaption1->setCaption(caption);
    MSOfficeCaption1->setColour(Game(Input.game).captionColour);
    buildInput();

    GroupBox1 = new QGroupBox(Body);
    Label3 = new QLabel(GroupBox1);
    Label3->setAlignment(Qt::AlignCenter);
    // The progress box belongs to no layout; placeProgress sets its geometry by hand whenever it
    // is shown or the body is resized.
    PB1 = MakeGauge(GroupBox1, QStringLiteral("navy"));
    auto* progress = new QVBoxLayout(GroupBox1);
    progress->addWidget(Label3);
    progress->addWidget(PB1);
    GroupBox1->hide();
    // The box stands over the views rather than in their layout, so showing it does not grow
    // the window.
    Body->installEventFilter(this);

    GroupBox2 = new QGroupBox(Body);
    GroupBox2->hide();

    auto* body = new QVBoxLayout(Body);
    body->setContentsMargins(6, 4, 6, 6);
    body->addWidget(InputPanel);
    // Only the input panel and the results box are in the body's layout, and the results box takes
    // the spare height.
    body->addWidget(GroupBox2, 1);
}

// Drops the saved-sets filter so that other users of the table see every set again; closeEvent
// does the same.
TSystemNumbersDialog::~TSystemNumbersDialog()
{
    if (TTable* sets = DataSets().RUloz; sets && sets->Active())
        sets->SetFiltered(false);
}

// Builds the input panel's widgets and layouts and connects the list and three of the buttons; the
// number edits rely on at least three existing, because the first three get tooltips.
void TSystemNumbersDialog::buildInput()
{
    InputPanel = new QWidget(Body);
    Label2 = new QLabel(QStringLiteral("Název rozpisu"), InputPanel);
    ComboBox1 = new QComboBox(InputPanel);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setMinimumWidth(260);
    Label1 = new QLabel(QStringLiteral("Počet sloupců"), InputPanel);
    Label8 = new QLabel(QStringLiteral("Počet čísel"), InputPanel);
    Label7 = new QLabel(QString::fromUtf8(Input.bankersLabel), InputPanel);
    Label22 = new QLabel(QString::fromUtf8(Input.extraLabel), InputPanel);
    // The four figure edits only display values, so they are read-only and take no focus; the
    // fourth is wider than the others.
    for (QLineEdit** e : { &DBEdit1, &DBEdit3, &DBEdit4, &ExtraEdit }) {
        *e = new QLineEdit(InputPanel);
        (*e)->setReadOnly(true);
        (*e)->setFixedWidth(*e == ExtraEdit ? 64 : 40);
        (*e)->setFocusPolicy(Qt::NoFocus);
    }
    Label20 = new QLabel(QStringLiteral("Záruka rozpisu"), InputPanel);
    DBMemo1 = new QPlainTextEdit(InputPanel);
    DBMemo1->setReadOnly(true);
    DBMemo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DBMemo1->setFixedHeight(64);
    DBMemo1->setFocusPolicy(Qt::ClickFocus);
    // The memo is watched so that Esc in it acts as "Opustit".
    DBMemo1->installEventFilter(this);
    Label5 = new QLabel(QStringLiteral("Zadejte čísla:"), InputPanel);
    auto* editGrid = new QGridLayout;
    editGrid->setSpacing(2);
    const int count = int(PlayerNumbers.size());
    for (int k = 0; k < count; ++k) {
        QLineEdit* e = MakeNumberEdit(InputPanel, QStringLiteral("Edit%1").arg(k + 1), 27, this);
        // A hidden edit keeps its place, so the rows stay put whatever the system takes.
        QSizePolicy keep = e->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        e->setSizePolicy(keep);
        // Edit k sits at row k / editsPerRow and column k % editsPerRow; with 20 per row, edit 25
        // lands on row 1, column 5.
        editGrid->addWidget(e, k / Input.editsPerRow, k % Input.editsPerRow);
        Edits.push_back(e);
    }
    Edits[0]->setToolTip(QStringLiteral("Dvojitý klik myší = zbytek prázdných polí se doplní náhodnými čísly."));
    Edits[1]->setToolTip(QStringLiteral("Dvojitý kilk myší = přepsání všech polí náhodnými čísly (i opětovně)."));
    Edits[2]->setToolTip(QStringLiteral("Dvojitý klik myší = vymazání všech polí."));
    Button2 = new QPushButton(QStringLiteral("&Zobrazit"), InputPanel);
    Button3 = new QPushButton(QStringLiteral("&Nahrát"), InputPanel);
    Button4 = new QPushButton(QStringLiteral("&Uložit"), InputPanel);
    Button1 = new QPushButton(QStringLiteral("&Opustit"), InputPanel);
    // Both buttons stay disabled until ReadSystemNumbers finds a complete set.
    Button2->setEnabled(false);
    Button4->setEnabled(false);
    // Watched so that focus arriving on "Nahrát" after Enter can be passed on to "Zobrazit".
    Button3->installEventFilter(this);

    auto* counts = new QGridLayout;
    counts->addWidget(Label1, 0, 0);
    counts->addWidget(DBEdit1, 0, 1);
    counts->addWidget(Label22, 0, 2);
    counts->addWidget(ExtraEdit, 0, 3);
    counts->addWidget(Label8, 1, 0);
    counts->addWidget(DBEdit3, 1, 1);
    counts->addWidget(Label7, 1, 2);
    counts->addWidget(DBEdit4, 1, 3);
    counts->setColumnStretch(4, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(Label2);
    left->addWidget(ComboBox1);
    left->addLayout(counts);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Label20);
    right->addWidget(DBMemo1);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : { Button2, Button3, Button4, Button1 })
        buttons->addWidget(b);
    auto* input = new QVBoxLayout(InputPanel);
    input->setContentsMargins(0, 0, 0, 0);
    input->addLayout(top);
    input->addWidget(Label5);
    input->addLayout(editGrid);
    input->addLayout(buttons);

    // QComboBox::activated fires only on a user's choice, so FormCreate calls ComboBox1Change
    // itself for the first item.
    connect(ComboBox1, &QComboBox::activated, this, &TSystemNumbersDialog::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TSystemNumbersDialog::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TSystemNumbersDialog::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TSystemNumbersDialog::Button4Click);
}

const GameDataSets& TSystemNumbersDialog::DataSets() const
{
    // The game's id indexes the registered data sets.
    return RegisteredDataSets[int(Input.game)];
}

bool TSystemNumbersDialog::DrawTableHoldsDraws() const
{
    const TTable* data = DataSets().Data;
    // The qualified call reaches the free function of the same name; without the scope it would
    // call this member again.
    return data && ::DrawTableHoldsDraws(*data);
}

// With a Failed outcome the cache message is always shown. Otherwise nothing is shown only when
// there were no draws beforehand and a stale check for the game returns 1 on existing settings; in
// every other case the no-draws message is shown.
void TSystemNumbersDialog::ReportNothingScored(StatOutcome outcome, bool hadDraws)
{
    const bool rebuildReported
        = outcome != StatOutcome::Failed && !hadDraws && Settings && DrawCacheStale(*Settings, Input.game) == 1;
    if (!rebuildReported)
        MessageDlg(
            outcome == StatOutcome::Failed ? StoredSystemCacheText : StoredSystemNoDrawsText, MsgType::Error, mbOK);
}

// The order matters: the list must be filled before ComboBox1Change reads its chosen item, and the
// numbers are zeroed before that call reads the edits again.
void TSystemNumbersDialog::FormCreate()
{
    HourGlass busy;
    FitOverGame();
    FillSystemList();
    filterSavedSets();
    std::fill(PlayerNumbers.begin(), PlayerNumbers.end(), uint8_t(0));
    ComboBox1Change();
    ComboBox1->setFocus();
}

void TSystemNumbersDialog::filterSavedSets()
{
    TTable* sets = DataSets().RUloz;
    if (!sets || !sets->Active())
        return;
    // The filter is switched off before the new condition is set and then switched on again, so
    // the new condition takes effect.
    sets->SetFiltered(false);
    sets->SetFilter(Filter::Field(QStringLiteral("Typ")) == Input.setType);
    sets->SetFiltered(true);
}

void TSystemNumbersDialog::FillSystemList()
{
    Systems = FillSystemCombo(ComboBox1, DataSets().Rozpis);
}

bool TSystemNumbersDialog::CurrentSystem()
{
    return GotoChosenSystem(ComboBox1, Systems, DataSets().Rozpis);
}

QString TSystemNumbersDialog::SystemName() const
{
    return ComboBox1->currentText();
}

// When no system is chosen or the table is missing, the figures and labels keep their earlier
// values, yet the edits are still read.
void TSystemNumbersDialog::ComboBox1Change()
{
    HourGlass busy;
    if (CurrentSystem()) {
        const TTable& t = *DataSets().Rozpis;
        auto count = [&t](const char* f, int lo, int hi) {
            // Each figure is clamped to its range, so a record claiming 60 numbers in a game with
            // 49 gives SystemPc 49.
            return std::clamp(int(t.FieldByName(QString::fromLatin1(f)).AsInteger()), lo, hi);
        };
        SystemSazenek = count("Sazenek", 0, MaxStoredSystemColumns);
        SystemPc = count("Pc", 0, int(PlayerNumbers.size()));
        SystemPcT = count("PcT", 0, MaxSystemPositions(Input.game));
        DBEdit1->setText(QString::number(SystemSazenek));
        DBEdit3->setText(QString::number(SystemPc));
        DBEdit4->setText(QString::number(SystemPcT));
        DBMemo1->setPlainText(t.FieldByName(QStringLiteral("Zaruka")).AsString());
        Label5->setText(SystemNumbersRequest(SystemPc, SystemPcT));
        SystemChosen(t);
        ShowNumberFields();
        // Only the first bankerEdits edits are recoloured: those below SystemPcT turn red and the
        // rest lose any colour.
        for (int k = 0; k < Input.bankerEdits; ++k)
            Edits[size_t(k)]->setStyleSheet(k < SystemPcT ? QStringLiteral("color: red") : QString());
    }
    ReadSystemNumbers();
}

void TSystemNumbersDialog::ShowNumberFields()
{
    // An edit is shown when its index is below alwaysShown or below SystemPc; with alwaysShown 6,
    // a system of 10 shows ten edits and a system of 0 shows six.
    for (int k = 0; k < int(Edits.size()); ++k)
        Edits[size_t(k)]->setVisible(k < Input.alwaysShown || k < SystemPc);
}

void TSystemNumbersDialog::ReadSystemNumbers()
{
    // Only the first n positions are read and checked; positions beyond n keep whatever they held.
    const int n = std::clamp(SystemPc, 0, int(PlayerNumbers.size()));
    for (int k = 0; k < n; ++k)
        PlayerNumbers[size_t(k)] = uint8_t(systemEditValue(Edits[size_t(k)]));
    const SystemNumbersCheck check = CheckSystemNumbers(
        std::span(PlayerNumbers).first(size_t(n)), int(PlayerNumbers.size()), LastEditedPosition - 1);
    if (check.refused >= 0) {
        Beep();
        // The refused index is used for both Edits and PlayerNumbers, so that edit is emptied
        // together with its number.
        QLineEdit* e = Edits[size_t(check.refused)];
        e->clear();
        PlayerNumbers[size_t(check.refused)] = 0;
        // A position is empty now: nothing to show or save until it is filled again.
        Button2->setEnabled(false);
        Button4->setEnabled(false);
        e->setFocus();
        return;
    }
    // An empty system (n 0) never enables the buttons, however the check comes out.
    const bool ready = n > 0 && check.complete;
    Button2->setEnabled(ready);
    Button4->setEnabled(ready);
}

// k is the 1-based number of the edit just left. A bare zero is cleared and keeps the focus, and
// only an edit that still holds text becomes the last edited position.
void TSystemNumbersDialog::editExit(int k)
{
    QLineEdit* e = Edits[size_t(k - 1)];
    if (e->text() == QLatin1String("0") || e->text() == QLatin1String("00")) {
        e->clear();
        e->setFocus();
    }
    if (!e->text().isEmpty())
        LastEditedPosition = k;
    ReadSystemNumbers();
}

bool TSystemNumbersDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Runs for every watched object before the cases below are tried.
    SelectTextOnFocus(watched, event);
    const auto it = std::find(Edits.begin(), Edits.end(), watched);
    if (it != Edits.end()) {
        // The 1-based position of the edit, matching editExit and the three double-click actions.
        const int k = int(it - Edits.begin()) + 1;
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Any key press resets the flag, so only an Enter that moves the focus straight on
            // counts for Button3Enter.
            EnterPressed = 0;
            if (IsEnterKey(*key)) {
                EnterPressed = 1;
                focusNextChild();
                // Enter is consumed and moves the focus forward, just as Tab would.
                return true;
            }
            if (RejectNonDigit(key))
                return true;
        } else if (LeftByUser(event)) {
            editExit(k);
        } else if (event->type() == QEvent::MouseButtonDblClick && k <= 3) {
            if (k == 1)
                Edit1DblClick();
            else if (k == 2)
                Edit2DblClick();
            else
                Edit3DblClick();
            return true;
        }
    } else if (watched == Button3 && event->type() == QEvent::FocusIn) {
        // Button3Enter may move the focus to "Zobrazit".
        Button3Enter();
        // Passed on to "Zobrazit": "Nahrát" must not go on to take the default button's look.
        if (QApplication::focusWidget() != Button3)
            return true;
    } else if (watched == DBMemo1 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Button1Click();
        return true;
    } else if (watched == Body && event->type() == QEvent::Resize) {
        // Keeps the progress box spanning the body at its new size.
        placeProgress();
    } else if (Label9 && watched == Label9 && event->type() == QEvent::MouseButtonDblClick) {
        ShowAllResults();
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

// Acts only when the focus came to "Nahrát" by Enter in an edit; the flag is then cleared, and the
// focus moves on only if "Zobrazit" is enabled.
void TSystemNumbersDialog::Button3Enter()
{
    if (EnterPressed == 1) {
        EnterPressed = 0;
        if (Button2->isEnabled())
            Button2->setFocus();
    }
}

// With overwrite, every edit is cleared and the first n numbers zeroed first; the numbers are then
// read back from the edits, and only the empty positions get random numbers written into their
// edits. With n 10 and three edits filled, positions 4 to 10 are written.
void TSystemNumbersDialog::randomFill(bool overwrite)
{
    HourGlass busy;
    const int n = std::clamp(SystemPc, 0, int(PlayerNumbers.size()));
    if (overwrite) {
        for (QLineEdit* e : Edits)
            e->clear();
        std::fill(PlayerNumbers.begin(), PlayerNumbers.begin() + n, uint8_t(0));
    }
    Button3->setFocus();
    ReadSystemNumbers();
    // Seeded from the steady clock, so repeated double clicks give different numbers.
    std::mt19937 rng(unsigned(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The snapshot tells which positions were empty before the fill, so filled edits are never
    // rewritten.
    const std::vector<uint8_t> before = PlayerNumbers;
    FillSystemNumbersAtRandom(std::span(PlayerNumbers).first(size_t(n)), int(PlayerNumbers.size()), rng);
    for (int k = 0; k < n; ++k)
        if (before[size_t(k)] == 0)
            Edits[size_t(k)]->setText(QString::number(PlayerNumbers[size_t(k)]));
    // The second read checks the completed set and enables the buttons.
    ReadSystemNumbers();
    if (Button2->isEnabled())
        Button2->setFocus();
}

void TSystemNumbersDialog::Edit1DblClick()
{
    randomFill(false);
}

void TSystemNumbersDialog::Edit2DblClick()
{
    randomFill(true);
}

// Clears every edit and reads them again, which disables "Zobrazit" and "Uložit".
void TSystemNumbersDialog::Edit3DblClick()
{
    for (QLineEdit* e : Edits)
        e->clear();
    Edits[0]->setFocus();
    ReadSystemNumbers();
}

void TSystemNumbersDialog::setMaximum(int m)
{
    // A maximum of 0 is raised to 1, because a bar with both limits at 0 shows a busy indicator
    // instead of a position.
    PB1->setMaximum(std::max(m, 1));
}

void TSystemNumbersDialog::setPosition(int p)
{
    PB1->setValue(p);
}

void TSystemNumbersDialog::setActivity(const QString& text)
{
    Label3->setText(text);
    // repaint paints at once, so the text shows even while a long computation keeps the event loop
    // from running.
    Label3->repaint();
}

bool TSystemNumbersDialog::ResultsShown() const
{
    // isHidden rather than isVisible, so the answer does not depend on whether the window itself
    // is shown.
    return !GroupBox2->isHidden();
}

void TSystemNumbersDialog::FitOverGame()
{
    // A box shown or hidden inside the body does not reach the window's own layout until the
    // event loop runs; without this the window keeps the larger minimum and cannot shrink.
    if (QLayout* body = Body->layout())
        body->activate();
    if (QLayout* window = layout()) {
        window->invalidate();
        window->activate();
    }
    // adjustSize can only shrink the window after both layouts have recomputed their minimums.
    adjustSize();
    CentreOverGame(this);
}

void TSystemNumbersDialog::ShowProgress()
{
    placeProgress();
    GroupBox1->show();
    // raise puts the box above the input and results views it overlaps.
    GroupBox1->raise();
    GroupBox1->repaint();
}

void TSystemNumbersDialog::HideProgress()
{
    GroupBox1->hide();
}

void TSystemNumbersDialog::placeProgress()
{
    const QMargins m = Body->layout() ? Body->layout()->contentsMargins() : QMargins();
    const int height = GroupBox1->sizeHint().height();
    // The box stays at ProgressBoxTop unless that would push it past the body's bottom margin, and
    // never goes above 0. With a box 60 high and a bottom margin of 6, a body 300 high keeps it at
    // 219; one 200 high puts it at 134.
    const int top = std::max(0, std::min(ProgressBoxTop, Body->height() - height - m.bottom()));
    // The box spans the body's width between the layout's left and right margins.
    GroupBox1->setGeometry(m.left(), top, std::max(0, Body->width() - m.left() - m.right()), height);
}

void TSystemNumbersDialog::ShowInput()
{
    // The results are hidden before the panel is shown, so FitOverGame measures the input view
    // alone.
    GroupBox2->hide();
    InputPanel->show();
    FitOverGame();
    HelpContext = Input.inputHelp;
    const QString caption = QString::fromUtf8(Input.caption);
    MSOfficeCaption1->setCaption(caption);
    setWindowTitle(caption);
}

void TSystemNumbersDialog::Button5Click()
{
    ShowInput();
}

void TSystemNumbersDialog::Button1Click()
{
    // While results are shown, "Opustit" goes back to the input view instead of closing.
    if (ResultsShown())
        ShowInput();
    else
        close();
}

void TSystemNumbersDialog::keyPressEvent(QKeyEvent* e)
{
    // Only a bare Esc is taken; with any modifier the key goes to the base class.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        Button1Click();
        return;
    }
    GameDialog::keyPressEvent(e);
}

void TSystemNumbersDialog::Button6Click()
{
    close();
}

void TSystemNumbersDialog::closeEvent(QCloseEvent* e)
{
    // The saved sets are unfiltered before the close goes on; the destructor does the same.
    if (TTable* sets = DataSets().RUloz; sets && sets->Active())
        sets->SetFiltered(false);
    GameDialog::closeEvent(e);
}

void TSystemNumbersDialog::Button4Click()
{
    HourGlass busy;
    TTable* sets = DataSets().RUloz;
    // Only a missing table ends the save here; an inactive one is left to AppendNumberSet.
    if (!sets)
        return;
    // The edits as they stand now: only a complete set of distinct numbers is saved.
    ReadSystemNumbers();
    // After the reread the button's state tells whether the set is complete and valid.
    if (!Button4->isEnabled())
        return;
    const auto name = InputQuery(QStringLiteral("Uložení čísel rozpisu do databáze"),
        QStringLiteral("Zadejte název ukládaného schématu: "), SystemName());
    // A cancelled query and an empty name both end without a message; a name of spaces only gets
    // the warning below.
    if (!name || name->isEmpty())
        return;
    if (name->trimmed().isEmpty()) {
        MessageDlg(StoredSystemBlankNameText, MsgType::Warning, mbOK);
        return;
    }
    try {
        // Only the first SystemPc numbers are saved, together with the system's three figures and
        // the game's set type.
        AppendNumberSet(*sets, *name, Input.setType, SystemPcT, SystemPc, SystemSazenek,
            std::span<const uint8_t>(PlayerNumbers).first(size_t(std::clamp(SystemPc, 0, int(PlayerNumbers.size())))));
    } catch (const std::exception& e) {
        // Any std::exception from the save is shown with its text and the dialog stays open.
        MessageDlg(StoredSystemSaveErrorText + ErrorText(e), MsgType::Error, mbOK);
    }
}

void TSystemNumbersDialog::Button3Click()
{
    HourGlass busy;
    TTable* sets = DataSets().RUloz;
    if (!sets || !sets->Active())
        return;
    // The filter is set again before the empty check, so the check covers only this game's sets.
    filterSavedSets();
    if (sets->IsEmpty())
        return;
    // The dialog gets a span over every position of PlayerNumbers.
    ShowSavedSetsDialog(Input.caller, *sets, std::span(PlayerNumbers), this);
    // Positions whose number is 0 leave their edit as it was.
    for (int k = 0; k < std::clamp(SystemPc, 0, int(PlayerNumbers.size())); ++k)
        if (PlayerNumbers[size_t(k)] != 0)
            Edits[size_t(k)]->setText(QString::number(PlayerNumbers[size_t(k)]));
    // The filter is set again only while the table is still open.
    if (sets->Active())
        filterSavedSets();
    ReadSystemNumbers();
    if (Button2->isEnabled())
        Button2->setFocus();
}
