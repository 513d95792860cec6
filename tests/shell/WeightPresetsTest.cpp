/*
 * Checks the slider limiter for the four weights, the table of named weight presets with its
 * registry storage, and the TNBody dialog that lists, chooses, adds and deletes presets. Presets
 * sit in slots numbered from 1, and slots 1 and 2 hold the two built-in ones. The dialog's combo
 * box lists names sorted and keeps each preset's slot number as item data. Dialog cases first set
 * the weights and Posledni on the global Settings and only then build TNBody, because the dialog
 * reads both when it is built.
 */
#include "platform/Registry.h"
#include "shell/dialogs/F_NBody.h"
#include "support/FakeGame.h"
#include "support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Writes the four weights in the order c, n, z, r, the same order the dialog's Weights array and
// WeightLimiter use.
void setWeights(TSInit& s, uint8_t c, uint8_t n, uint8_t z, uint8_t r)
{
    s.VypC = c, s.VypN = n, s.VypZ = z, s.VypR = r;
}
// Collects the combo box texts in display order, so tests can compare the sorted list.
QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}
} // namespace

TEST(WeightLimiter, TakesEachUnitFromTheOthersInTurn)
{
    // Each case sets one bar (1-based, in the order c, n, z, r) to a new value and lets Absorb
    // take the surplus above 100 from the other bars. In the third case bar 4 goes from 25 to 28,
    // so the sum is 103 and each of the other three gives one unit, ending at 24. In the fourth
    // case bar 1 goes to 100 and only r has units to give, so it loses all 100.
    struct Case {
        std::array<uint8_t, 4> start;
        int bar;
        int to;
        std::array<uint8_t, 4> expected;
    } cases[] = {
        { { 30, 45, 0, 25 }, 1, 60, { 60, 35, 0, 5 } }, // z skipped while 0: n every third step, r the others
        { { 30, 70, 0, 0 }, 1, 40, { 40, 60, 0, 0 } }, { { 25, 25, 25, 25 }, 4, 28, { 24, 24, 24, 28 } },
        { { 0, 0, 0, 100 }, 1, 100, { 100, 0, 0, 0 } },
        { { 30, 45, 0, 25 }, 2, 40, { 30, 40, 0, 25 } }, // a sum below 100 changes nothing
    };
    for (const auto& c : cases) {
        WeightLimiter l;
        auto w = c.start;
        // The bar is moved before Absorb is called, as a slider would move it, so Absorb sees the
        // new value already in place.
        w[static_cast<size_t>(c.bar - 1)] = static_cast<uint8_t>(c.to);
        l.Absorb(w, c.bar);
        EXPECT_EQ(w, c.expected) << "bar " << c.bar << " to " << c.to;
    }
}

TEST(WeightPresets, SlotsAddAndRemove)
{
    // The built-in table has exactly two used slots. Names longer than 20 characters and empty
    // names are refused with 0, and an accepted name returns its slot number.
    WeightPresetSlots s = BuiltInWeightPresets();
    EXPECT_EQ(UsedWeightPresets(s), 2);
    EXPECT_EQ(AddWeightPreset(s, QString(21, 'x'), 25, 25, 25, 25), 0);
    EXPECT_EQ(AddWeightPreset(s, QString(20, 'x'), 25, 25, 25, 25), 3);
    EXPECT_EQ(AddWeightPreset(s, "", 25, 25, 25, 25), 0);
    // Fills slots 4 to 100. There is no slot 101, so the next add returns 0.
    for (int i = 4; i <= 100; ++i)
        EXPECT_EQ(AddWeightPreset(s, QString("P%1").arg(i), 25, 25, 25, 25), i);
    EXPECT_EQ(AddWeightPreset(s, "full", 25, 25, 25, 25), 0);
    // Removing slot 2 shifts every later preset down by one: the 20-character name moves from 3 to
    // 2, P100 moves from 100 to 99, and slot 100 is left empty.
    RemoveWeightPreset(s, 2);
    EXPECT_EQ(UsedWeightPresets(s), 99);
    EXPECT_TRUE(s[100].name.isEmpty());
    EXPECT_EQ(s[2].name, QString(20, 'x'));
    EXPECT_EQ(s[99].name, "P100");
}

TEST(WeightPresets, RegistryRoundTripAndFirstUse)
{
    // The first load writes the built-in presets to the registry, which the reads below check.
    // They open the key with a capital Z, a spelling the test expects to open as well.
    const QString key = WeightPresetKey(GameId::Ze40);
    EXPECT_EQ(key, "Software\\Torvy, s.r.o.\\Kvelor\\5ze40\\Nastaveni");
    auto s = LoadWeightPresets(key);
    EXPECT_EQ(UsedWeightPresets(s), 2);
    RegistryKey reg;
    ASSERT_TRUE(reg.OpenKey("Software\\Torvy, s.r.o.\\Kvelor\\5Ze40\\Nastaveni", false));
    EXPECT_EQ(reg.ReadString("Nazev1").value_or(""), "Standardní nastavení");
    EXPECT_EQ(reg.ReadUnsigned("VypN2", 1).value_or(0), 90u);
    // Moje goes into slot 3 and moves to slot 2 once slot 1 is removed. The second save must
    // delete the values of the unused slot 3, so Nazev3 is gone.
    AddWeightPreset(s, "Moje", 10, 20, 30, 40);
    SaveWeightPresets(key, s);
    RemoveWeightPreset(s, 1);
    SaveWeightPresets(key, s);
    EXPECT_FALSE(reg.ValueExists("Nazev3"));
    const auto back = LoadWeightPresets(key);
    ASSERT_EQ(UsedWeightPresets(back), 2);
    EXPECT_EQ(back[2].name, "Moje");
    EXPECT_EQ(back[2].z, 30);
    EXPECT_EQ(back[2].r, 40);
}

TEST(WeightPresets, UnwritableRegistryStillGivesTheBuiltInPresets)
{
    // The variable is restored before the checks, so a failing expectation cannot leave later
    // tests pointed at a path under /proc that does not exist.
    const QByteArray saved = qgetenv("KVELOR_REGISTRY");
    qputenv("KVELOR_REGISTRY", "/proc/kvelor-none/registry.ini");
    const auto s = LoadWeightPresets(WeightPresetKey(GameId::St10));
    qputenv("KVELOR_REGISTRY", saved);
    EXPECT_EQ(UsedWeightPresets(s), 2);
    EXPECT_EQ(s[1].name, StandardPresetName);
}

TEST(PresetDialog, FirstOpeningListsBuiltInPresetsSorted)
{
    // The dialog preselects Posledni. Delete stays disabled with the standard preset chosen, and
    // confirm is enabled because 30+45+0+25 is 100.
    FakeGame game(GameId::Sportka);
    setWeights(*Settings, 30, 45, 0, 25);
    Settings->Posledni = StandardPresetName;
    TNBody d;
    EXPECT_EQ(items(d.ComboBox), QStringList({ "Nastavení do verze 3.00 A", "Standardní nastavení" }));
    EXPECT_EQ(d.ComboBox->currentText(), StandardPresetName);
    EXPECT_EQ(d.MSOfficeCaption1->caption(), "Nastavení výpočtu jednotlivých čísel - hra Sportka");
    EXPECT_FALSE(d.Button5->isEnabled());
    EXPECT_TRUE(d.Button1->isEnabled());
    EXPECT_EQ(d.Label2->text(), "Četnost:  30 %");

    // Moving the first slider to 60 runs the limiter, with the same result as the first
    // WeightLimiter case. Moving it back to 50 only lowers the sum to 90, so 10 remain and confirm
    // is disabled.
    d.ScrollBar1->setValue(60);
    EXPECT_EQ(d.Weights, (std::array<uint8_t, 4> { 60, 35, 0, 5 }));
    EXPECT_EQ(d.ScrollBar2->value(), 35);
    d.ScrollBar1->setValue(50);
    EXPECT_EQ(d.Label4->text(), "Zbývá:  10 %");
    EXPECT_FALSE(d.Button1->isEnabled());
    d.Button3Click(); // the weights in use
    EXPECT_EQ(d.Weights, (std::array<uint8_t, 4> { 30, 45, 0, 25 }));
}

// Choosing a preset shows its figures at once, and "Potvrdit" stores the figures shown.
TEST(PresetDialog, ChosenPresetShowsItsFiguresAndConfirmsThem)
{
    FakeGame game(GameId::St10);
    setWeights(*Settings, 30, 45, 0, 25);
    Settings->Posledni = StandardPresetName;
    TNBody d;
    // The key goes to the combo box as a user's would, and the figures below follow without a
    // direct ComboBoxChange call.
    QTest::keyClick(d.ComboBox, Qt::Key_Up); // the list is sorted: the older preset is first
    ASSERT_EQ(d.ComboBox->currentText(), "Nastavení do verze 3.00 A");
    EXPECT_EQ(d.ScrollBar2->value(), 90);
    EXPECT_EQ(QStringList({ d.Label2->text(), d.Label13->text(), d.Label7->text(), d.Label10->text() }),
        QStringList({ "Četnost:   1 %", "Nepadlo:  90 %", "Zasebou:   0 %", "Rozdíl:   9 %" }));
    // Label4 is empty when the weights add up to exactly 100, here 1+90+0+9.
    EXPECT_TRUE(d.Label4->text().isEmpty());
    EXPECT_TRUE(d.Button1->isEnabled());
    // Confirming copies the shown weights into Settings and makes the chosen preset the one in
    // use.
    d.Button1Click();
    EXPECT_EQ((std::array<uint8_t, 4> { Settings->VypC, Settings->VypN, Settings->VypZ, Settings->VypR }),
        (std::array<uint8_t, 4> { 1, 90, 0, 9 }));
    EXPECT_EQ(Settings->Posledni, "Nastavení do verze 3.00 A");
}

// A stored preset that does not add up to 100 shows what is missing and cannot be confirmed.
TEST(PresetDialog, ChosenPresetBelowAHundredCannotBeConfirmed)
{
    FakeGame game(GameId::St10);
    auto s = BuiltInWeightPresets();
    AddWeightPreset(s, "Neúplné", 10, 20, 30, 20);
    SaveWeightPresets(WeightPresetKey(GameId::St10), s);
    Settings->Posledni = StandardPresetName;
    TNBody d;
    // Item data holds the slot number, so findData(3) picks the added preset. ComboBoxChange then
    // shows its figures: 10+20+30+20 is 80, so 20 remain and confirm is disabled.
    d.ComboBox->setCurrentIndex(d.ComboBox->findData(3));
    d.ComboBoxChange();
    EXPECT_EQ(d.Label10->text(), "Rozdíl:  20 %");
    EXPECT_EQ(d.Label4->text(), "Zbývá:  20 %");
    EXPECT_FALSE(d.Button1->isEnabled());
}

TEST(PresetDialog, NewPresetConfirmAndDelete)
{
    FakeGame game(GameId::St10);
    setWeights(*Settings, 30, 45, 0, 25);
    TNBody d;
    // The first Button4Click enters new-preset mode: the combo box is locked and all four weights
    // start at zero, so 100 remain.
    d.Button4Click();
    EXPECT_EQ(d.Button4->text(), "&Uložit nastavení");
    EXPECT_FALSE(d.ComboBox->isEnabled());
    EXPECT_EQ(d.Label4->text(), "Zbývá: 100 %");
    d.ScrollBar1->setValue(50);
    d.ScrollBar2->setValue(50);
    // Prompts().inputs queues the answer to the name prompt. A 21-character name is refused as
    // AddWeightPreset refuses it, so the mode stays on.
    Prompts().inputs = { QString(21, 'a') };
    d.Button4Click(); // too long: stays in new-preset mode
    EXPECT_EQ(d.Button4->text(), "&Uložit nastavení");
    Prompts().inputs = { QStringLiteral("Půl na půl") };
    // A valid name saves the preset, selects it, makes it Posledni and disables Button3.
    d.Button4Click();
    EXPECT_EQ(d.Button4->text(), "&Nové nastavení");
    EXPECT_EQ(d.ComboBox->currentText(), "Půl na půl");
    EXPECT_EQ(Settings->Posledni, "Půl na půl");
    EXPECT_FALSE(d.Button3->isEnabled());
    d.Button1Click();
    EXPECT_EQ(Settings->VypC, 50);
    EXPECT_EQ(Settings->VypN, 50);
    EXPECT_EQ(Settings->VypR, 0);

    // A second dialog reads the stored presets again and preselects the new one through Posledni.
    TNBody again;
    EXPECT_EQ(again.ComboBox->currentText(), "Půl na půl");
    Prompts().answers = { mrYes };
    // Deleting asks for confirmation naming the preset. With mrYes queued only the two built-ins
    // remain, and Posledni falls to the first of them in sorted order.
    again.Button5Click();
    EXPECT_EQ(Prompts().texts().back(), "Opravdu zrušit nastavení Půl na půl ?");
    EXPECT_EQ(items(again.ComboBox).size(), 2);
    EXPECT_EQ(Settings->Posledni, "Nastavení do verze 3.00 A");
}

TEST(PresetDialog, EqualNamesStayReachable)
{
    FakeGame game(GameId::St10);
    auto s = BuiltInWeightPresets();
    AddWeightPreset(s, "Dvojče", 10, 20, 30, 40);
    AddWeightPreset(s, "Dvojče", 40, 30, 20, 10);
    SaveWeightPresets(WeightPresetKey(GameId::St10), s);
    TNBody d;
    // The two presets share a name, so only the slot number in the item data tells them apart;
    // slot 4 holds the second.
    const int second = d.ComboBox->findData(4);
    ASSERT_GE(second, 0);
    d.ComboBox->setCurrentIndex(second);
    d.ComboBoxChange();
    EXPECT_EQ(d.Weights, (std::array<uint8_t, 4> { 40, 30, 20, 10 }));
    Prompts().answers = { mrYes };
    // Deleting removes slot 4 only.
    d.Button5Click();
    const auto back = LoadWeightPresets(WeightPresetKey(GameId::St10));
    EXPECT_EQ(UsedWeightPresets(back), 3);
    EXPECT_EQ(back[3].c, 10); // the first of the two stays
}

TEST(PresetDialog, MissingLastPresetKeepsTheWeightsInUse)
{
    FakeGame game(GameId::St10);
    setWeights(*Settings, 20, 20, 20, 40);
    Settings->Posledni = QStringLiteral("Není");
    TNBody d;
    // A Posledni that names no stored preset still selects the first entry, but its figures do not
    // replace the weights in use.
    EXPECT_EQ(d.ComboBox->currentIndex(), 0);
    EXPECT_EQ(d.Weights, (std::array<uint8_t, 4> { 20, 20, 20, 40 }));
}

// Without a preset in use nothing is selected, and confirming rewrites no preset.
TEST(PresetDialog, NoLastPresetSelectsNoneAndWritesNone)
{
    FakeGame game(GameId::St10);
    setWeights(*Settings, 40, 40, 10, 10);
    Settings->Posledni.clear();
    TNBody d;
    // An empty Posledni leaves the combo box with no current item (-1).
    EXPECT_EQ(d.ComboBox->currentIndex(), -1);
    EXPECT_EQ(d.Weights, (std::array<uint8_t, 4> { 40, 40, 10, 10 }));
    ASSERT_TRUE(d.Button1->isEnabled());
    d.Button1Click();
    const auto stored = LoadWeightPresets(WeightPresetKey(GameId::St10));
    const auto builtIn = BuiltInWeightPresets();
    // Slots 1 and 2 are compared field by field with the built-ins, which shows that confirming
    // with no preset selected wrote nothing into them.
    for (int i : { 1, 2 }) {
        const WeightPreset &a = stored[size_t(i)], &b = builtIn[size_t(i)];
        EXPECT_EQ(std::tie(a.name, a.c, a.n, a.z, a.r), std::tie(b.name, b.c, b.n, b.z, b.r)) << "slot " << i;
    }
    EXPECT_EQ(Settings->VypC, 40);
    EXPECT_TRUE(Settings->Posledni.isEmpty());
}
