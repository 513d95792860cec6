/*
 * Edits the four point weights c, n, z and r used by the single-number calculation, and keeps
 * named presets of them for each game. The constructor builds one labelled horizontal bar per
 * weight. It loads the working weights from Settings and the presets stored under a per-game key,
 * then selects the last used preset by name. Moving a bar goes through ScrollBarChange, which
 * stores the weight and lets the limiter adjust the set. ShowWeights then sets every bar again
 * with positioning_ raised, so the valueChanged signals this causes do not recurse. showFigures
 * enables Confirm only while the four weights total 100 and no new preset is being named.
 */
#include "shell/dialogs/F_NBody.h"

#include "platform/CzechOrder.h"
#include "platform/Errors.h"
#include "platform/WindowPlacement.h"
#include "shell/start/SInit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace
{
// Button4 switches between these two captions: newCaption while presets are browsed, saveCaption
// while a new preset is being built.
const QString newCaption = QStringLiteral("&Nové nastavení");
const QString saveCaption = QStringLiteral("&Uložit nastavení");
} // namespace

TNBody::TNBody(QWidget* parent)
    : GameDialog(parent)
{
    // The hourglass covers loading the presets and is reset at the end of the constructor.
    SetScreenCursor(crHourGlass);
    const QString title = QStringLiteral("Nastavení výpočtu jednotlivých čísel");
    setWindowTitle(title);
    MSOfficeCaption1->setCaption(title + PerGame(" - hra Šťastných 10", " - hra Sportka", " - hra 5 ze 40"));

    auto* v = new QVBoxLayout(Body);
    ComboBox = new QComboBox(Body);
    v->addWidget(ComboBox);
    auto* grid = new QGridLayout;
    v->addLayout(grid);
    Label2 = new QLabel(Body);
    Label13 = new QLabel(Body);
    Label7 = new QLabel(Body);
    Label10 = new QLabel(Body);
    // Pointers to the member pointers let the loop create each bar and store it in its own field.
    QScrollBar** bars[] = { &ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4 };
    QLabel* labels[] = { Label2, Label13, Label7, Label10 };
    for (int i = 0; i < 4; ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, Body);
        // The range 0 to 100 matches the weights as parts of a total of 100, which showFigures
        // checks.
        bar->setRange(0, 100);
        bar->setMinimumWidth(200);
        *bars[i] = bar;
        grid->addWidget(labels[i], i * 2, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Min"), Body), i * 2 + 1, 0);
        grid->addWidget(bar, i * 2 + 1, 1);
        grid->addWidget(new QLabel(QStringLiteral("Max"), Body), i * 2 + 1, 2);
        // Bars are numbered 1 to 4 for ScrollBarChange, hence i + 1. Each label sits in the even
        // grid row above its bar, with Min and Max on either side.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { ScrollBarChange(i + 1); });
    }
    Label4 = new QLabel(Body);
    v->addWidget(Label4);
    auto* h = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("&Potvrdit"), Body);
    Button2 = new QPushButton(QStringLiteral("&Zrušit"), Body);
    Button3 = new QPushButton(QStringLiteral("P&ůvodní"), Body);
    Button4 = new QPushButton(newCaption, Body);
    Button5 = new QPushButton(QStringLiteral("&Vymazat"), Body);
    for (auto* b : { Button1, Button2, Button3, Button4, Button5 })
        h->addWidget(b);
    v->addLayout(h);
    Button1->setDefault(true);
    // Confirm starts disabled; showFigures enables it once the weights total 100.
    Button1->setEnabled(false);
    connect(Button1, &QPushButton::clicked, this, &TNBody::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, &TNBody::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TNBody::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TNBody::Button5Click);
    connect(ComboBox, &QComboBox::activated, this, &TNBody::ComboBoxChange);

    resize(420, 360);
    CentreOverGame(this);
    // With no game open, the Šťastných 10 key is used, so the dialog still has a preset set to
    // work on.
    const GameId g = OpenGame() == GameId::None ? GameId::St10 : OpenGame();
    Key = WeightPresetKey(g);
    // Without Settings the working weights stay all zero.
    if (Settings)
        Weights = { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    PositionWeightBars();
    LoadPresets();
    const QString last = Settings ? Settings->Posledni : QString();
    if (last.isEmpty()) {
        // No preset in use: none is selected, so confirming cannot rewrite one.
        ComboBox->setCurrentIndex(-1);
    } else {
        const int i = ComboBox->findText(last);
        if (i >= 0) {
            ComboBox->setCurrentIndex(i);
            // ComboBoxChange copies the found preset's weights over those taken from Settings, so
            // a remembered preset wins.
            ComboBoxChange();
        } else {
            // A remembered name that is no longer listed selects the first item, but the weights
            // stay those from Settings because ComboBoxChange is not called here.
            ComboBox->setCurrentIndex(0);
        }
    }
    // Delete is offered only for a selected item that is not the standard preset.
    Button5->setEnabled(!ComboBox->currentText().isEmpty() && ComboBox->currentText() != StandardPresetName);
    if (Button1->isEnabled())
        Button1->setFocus();
    // No bar has moved yet, so lastMoved_ is still 0 when the limiter absorbs the loaded weights.
    ShowWeights();
    SetScreenCursor(crDefault);
}

TNBody::~TNBody()
{
    if (NBody == this)
        NBody = nullptr;
}

// Reads every slot for Key, then lists the used slots 1 to used, each with its slot number as item
// data. The signal blocker keeps clear and addItem from emitting combo signals during the rebuild.
// Which item is selected afterwards is left to the caller.
void TNBody::LoadPresets()
{
    Slots = LoadWeightPresets(Key);
    const QSignalBlocker block(ComboBox);
    ComboBox->clear();
    const int used = UsedWeightPresets(Slots);
    QList<std::pair<QString, int>> items;
    for (int i = 1; i <= used; ++i)
        items.append({ Slots[static_cast<size_t>(i)].name, i });
    // Sorted by name; equal names keep their slot order, and each item keeps its own slot.
    std::stable_sort(
        items.begin(), items.end(), [](const auto& a, const auto& b) { return CzechLess(a.first, b.first); });
    for (const auto& [name, slot] : items)
        ComboBox->addItem(name, slot);
}

// A storage error is shown as a warning and the dialog carries on. Slots in memory keep the change
// even when it was not written.
void TNBody::SavePresets()
{
    try {
        SaveWeightPresets(Key, Slots);
    } catch (const KvelorError& e) {
        MessageDlg(e.text(), MsgType::Warning, mbOK);
    }
}

// currentIndex is -1 when no item is selected: at start with no last preset, in new mode, or after
// selectSlot misses. That maps to slot 0, which no preset uses.
int TNBody::SelectedSlot() const
{
    return ComboBox->currentIndex() < 0 ? 0 : ComboBox->currentData().toInt();
}

// findData gives -1 for a slot that is not listed, and that clears the selection.
void TNBody::selectSlot(int slot)
{
    ComboBox->setCurrentIndex(ComboBox->findData(slot));
}

// positioning_ makes ScrollBarChange ignore the valueChanged signals these setValue calls emit.
// Without it, each call would store a partly updated set and rerun the limiter against it.
void TNBody::PositionWeightBars()
{
    positioning_ = true;
    ScrollBar1->setValue(Weights[0]);
    ScrollBar2->setValue(Weights[1]);
    ScrollBar3->setValue(Weights[2]);
    ScrollBar4->setValue(Weights[3]);
    positioning_ = false;
    // A bar set from code shows its figure as a bar moved by hand does.
    showFigures();
}

// bar is 1-based, from 1 for c to 4 for r. It stores the moved bar's value, remembers the bar for
// Absorb, lets the limiter adjust the weights against that bar, and then redraws every bar from
// the result.
void TNBody::ScrollBarChange(int bar)
{
    if (positioning_)
        return;
    const QScrollBar* bars[] = { ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4 };
    Weights[static_cast<size_t>(bar - 1)] = static_cast<uint8_t>(bars[bar - 1]->value());
    lastMoved_ = bar;
    limiter_.Limit(Weights, bar);
    ShowWeights();
}

void TNBody::ShowWeights()
{
    limiter_.Absorb(Weights, lastMoved_);
    PositionWeightBars();
}

void TNBody::showFigures()
{
    // Example: weights 40, 30, 20 and 0 leave 10, so Label4 reads "Zbývá:  10 %" in red and
    // Confirm is off. At 40, 30, 20 and 10 the label clears and Confirm turns on.
    const int remaining = 100 - (Weights[0] + Weights[1] + Weights[2] + Weights[3]);
    auto pct
        = [](const char* text, int value) { return QString::fromUtf8(text) + QStringLiteral("%1 %").arg(value, 3); };
    Label2->setText(pct("Četnost: ", Weights[0]));
    Label13->setText(pct("Nepadlo: ", Weights[1]));
    Label7->setText(pct("Zasebou: ", Weights[2]));
    Label10->setText(pct("Rozdíl: ", Weights[3]));
    if (remaining == 0) {
        Label4->clear();
        Label4->setStyleSheet(QStringLiteral("color: black;"));
        Button1->setEnabled(true);
    } else {
        Label4->setText(pct("Zbývá: ", remaining));
        Label4->setStyleSheet(QStringLiteral("color: red;"));
        Button1->setEnabled(false);
    }
    // In new mode the save button is the default and Confirm stays off even at 100, so Enter saves
    // the new preset instead of confirming.
    Button4->setDefault(newMode_);
    if (newMode_)
        Button1->setEnabled(false);
}

// Runs on a user pick and also directly after a selection made from code. A real preset (slot 1 or
// higher) replaces the working weights; no selection leaves them as they are.
void TNBody::ComboBoxChange()
{
    const int slot = SelectedSlot();
    if (slot >= 1) {
        const WeightPreset& p = Slots[static_cast<size_t>(slot)];
        Weights = { p.c, p.n, p.z, p.r };
        PositionWeightBars();
    }
    Button5->setEnabled(!ComboBox->currentText().isEmpty() && ComboBox->currentText() != StandardPresetName);
}

// With a preset selected, its stored weights are overwritten and saved. Settings then take the
// selected name, which is empty when nothing is selected, and the weights.
void TNBody::Button1Click()
{
    const int slot = SelectedSlot();
    if (slot >= 1) {
        WeightPreset& p = Slots[static_cast<size_t>(slot)];
        p.c = Weights[0], p.n = Weights[1], p.z = Weights[2], p.r = Weights[3];
        SavePresets();
    }
    if (Settings) {
        Settings->Posledni = ComboBox->currentText();
        Settings->VypC = Weights[0];
        Settings->VypN = Weights[1];
        Settings->VypZ = Weights[2];
        Settings->VypR = Weights[3];
    }
    accept();
}

// Restores the weights held in Settings and passes them through the limiter again.
void TNBody::Button3Click()
{
    if (Settings)
        Weights = { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR };
    ShowWeights();
}

// The first click enters new mode. It clears the selection, locks the list, Confirm and Původní,
// and zeroes the bars; each change goes through ScrollBarChange like a hand move. The second click
// saves, but only at a total of 100 and with a name entered. A zero slot from AddWeightPreset
// leaves the dialog in new mode.
void TNBody::Button4Click()
{
    if (!newMode_) {
        newMode_ = true;
        Button4->setText(saveCaption);
        ComboBox->setCurrentIndex(-1);
        ComboBox->setEnabled(false);
        Button1->setEnabled(false);
        Button3->setEnabled(false);
        for (QScrollBar* b : { ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4 })
            b->setValue(0);
        ShowWeights();
        return;
    }
    if (Weights[0] + Weights[1] + Weights[2] + Weights[3] != 100)
        return;
    const auto name = InputQuery(QStringLiteral("Zadání názvu"), QStringLiteral("Zadejte název nového nastavení:"));
    if (!name)
        return;
    const int slot = AddWeightPreset(Slots, *name, Weights[0], Weights[1], Weights[2], Weights[3]);
    if (slot == 0)
        return;
    SavePresets();
    // The rebuilt list places the new name in sorted order, so it is found again by its slot
    // number rather than by its index.
    LoadPresets();
    newMode_ = false;
    Button4->setText(newCaption);
    Button4->setDefault(false);
    Button1->setEnabled(true);
    ComboBox->setEnabled(true);
    if (Settings)
        Settings->Posledni = *name;
    selectSlot(slot);
    ComboBoxChange();
    ShowWeights();
}

// Asks before removing the selected preset. It then saves, reloads and selects the first remaining
// item, which becomes the remembered preset and supplies the weights.
void TNBody::Button5Click()
{
    const int slot = SelectedSlot();
    if (slot < 1)
        return;
    if (MessageDlg(QStringLiteral("Opravdu zrušit nastavení ") + ComboBox->currentText() + QStringLiteral(" ?"),
            MsgType::Confirmation, mbYesNo)
        != mrYes)
        return;
    RemoveWeightPreset(Slots, slot);
    SavePresets();
    LoadPresets();
    ComboBox->setCurrentIndex(0);
    if (Settings)
        Settings->Posledni = ComboBox->currentText();
    ComboBoxChange();
    ShowWeights();
}

// Builds the dialog only if none exists, parented to the open game window, then runs it modally
// and deletes it. The destructor clears NBody, so the next call builds a new dialog.
void ShowWeightPresets(QWidget* caller)
{
    SetScreenCursor(crHourGlass);
    if (!NBody)
        NBody = new TNBody(OpenGameWindow() ? OpenGameWindow()->Window() : nullptr);
    // The caller steps aside while the dialog runs, and keeps its own modal run.
    StepAside aside(caller);
    SetScreenCursor(crDefault);
    RunModal(NBody);
    delete NBody;
}
