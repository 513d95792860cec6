/*
 * Stores each game's weight presets in the registry, one numbered group of values per slot
 * (Nazev1, VypC1 ..), and edits the slot array in memory. LoadWeightPresets reads them, and when
 * the key is absent it writes the built-in pair and reads it back. SaveWeightPresets writes the
 * used slots and deletes the values of the free ones. Reading stops at the first missing name, so
 * Add and Remove keep the used slots contiguous from 1. WeightLimiter takes points off the other
 * weights, one at a time, until c, n, z and r sum to at most 100.
 */
#include "shell/dialogs/WeightPresets.h"

#include "platform/Registry.h"
#include "shell/start/SInit.h"

namespace
{
QString valueName(const char* word, int i)
{
    // For example ("Nazev", 3) gives "Nazev3".
    return QString::fromLatin1(word) + QString::number(i);
}
const char* const weightWords[] = { "VypC", "VypN", "VypR", "VypZ" };
} // namespace

QString WeightPresetKey(GameId g)
{
    return GameKeyPath(g) + QStringLiteral("\\Nastaveni");
}

WeightPresetSlots BuiltInWeightPresets()
{
    WeightPresetSlots s {};
    // Slot 0 stays unused; the fields follow the struct's order name, c, n, z, r.
    s[1] = { StandardPresetName, 30, 45, 0, 25 };
    s[2] = { QStringLiteral("Nastavení do verze 3.00 A"), 1, 90, 0, 9 };
    return s;
}

static bool readPresets(const QString& key, WeightPresetSlots& presets)
{
    RegistryKey reg;
    // When the key cannot be opened, presets is left untouched and the caller falls back.
    if (!reg.OpenKey(key, false))
        return false;
    // Emptied first, so slots after the last stored name are free.
    presets = WeightPresetSlots {};
    for (int i = 1; i <= MaxWeightPresets; ++i) {
        const auto name = reg.ReadString(valueName("Nazev", i));
        // The first missing name ends the list; values stored after a gap are not read.
        if (!name)
            break;
        WeightPreset& p = presets[static_cast<size_t>(i)];
        p.name = name->left(30);
        // A missing or oversized weight reads as 0 and is clamped to 100.
        auto weight = [&reg, i](const char* word) {
            return static_cast<uint8_t>(std::min<quint32>(reg.ReadUnsigned(valueName(word, i), 1).value_or(0), 100));
        };
        p.c = weight("VypC");
        p.n = weight("VypN");
        p.r = weight("VypR");
        p.z = weight("VypZ");
        if (p.name.isEmpty()) // an empty name would end the list; keep it reachable
            p.name = QStringLiteral("?");
    }
    return true;
}

WeightPresetSlots LoadWeightPresets(const QString& key)
{
    WeightPresetSlots presets {};
    // Existing presets are used as stored, the built-in ones are not added.
    if (readPresets(key, presets))
        return presets;
    presets = BuiltInWeightPresets();
    try {
        SaveWeightPresets(key, presets);
    } catch (const KvelorError&) {
        return presets; // the registry cannot be written: use them without storing
    }
    WeightPresetSlots stored {};
    // The reread gives the presets in the form they were stored; if it fails, the built-in ones
    // are used as they are.
    return readPresets(key, stored) ? stored : presets;
}

void SaveWeightPresets(const QString& key, const WeightPresetSlots& presets)
{
    RegistryKey reg;
    if (!reg.OpenKey(key, true))
        throw RegistryError(QStringLiteral("Nelze vytvořit klíč registru %1").arg(key));
    for (int i = 1; i <= MaxWeightPresets; ++i) {
        const WeightPreset& p = presets[static_cast<size_t>(i)];
        // Deleting a free slot's values keeps stale values from being read back as a preset.
        if (p.name.isEmpty()) {
            reg.DeleteValue(valueName("Nazev", i));
            for (const char* w : weightWords)
                reg.DeleteValue(valueName(w, i));
            continue;
        }
        reg.WriteString(valueName("Nazev", i), p.name, 29);
        reg.WriteInteger(valueName("VypC", i), p.c, 1);
        reg.WriteInteger(valueName("VypN", i), p.n, 1);
        reg.WriteInteger(valueName("VypR", i), p.r, 1);
        reg.WriteInteger(valueName("VypZ", i), p.z, 1);
    }
    reg.Flush();
}

int UsedWeightPresets(const WeightPresetSlots& presets)
{
    int n = 0;
    // Counts from slot 1 up to the first empty name; with slots 1..3 named and slot 4 empty the
    // result is 3.
    while (n < MaxWeightPresets && !presets[static_cast<size_t>(n + 1)].name.isEmpty())
        ++n;
    return n;
}

void RemoveWeightPreset(WeightPresetSlots& presets, int i)
{
    if (i < 1 || i > MaxWeightPresets)
        return;
    // For example, removing 2 of three presets moves 3 into slot 2, and slot 3 receives the empty
    // slot 4.
    for (int k = i; k < MaxWeightPresets; ++k)
        presets[static_cast<size_t>(k)] = presets[static_cast<size_t>(k + 1)];
    presets[MaxWeightPresets] = WeightPreset {};
}

int AddWeightPreset(WeightPresetSlots& presets, const QString& name, uint8_t c, uint8_t n, uint8_t z, uint8_t r)
{
    // A rejected name leaves the array unchanged.
    if (name.isEmpty() || name.size() > MaxPresetNameLength)
        return 0;
    const int used = UsedWeightPresets(presets);
    if (used >= MaxWeightPresets)
        return 0;
    presets[static_cast<size_t>(used + 1)] = { name, c, n, z, r };
    return used + 1;
}

void WeightLimiter::Limit(std::array<uint8_t, 4>& w, int moved)
{
    // A sum of exactly 100 needs no change.
    if (moved < 1 || moved > 4 || w[0] + w[1] + w[2] + w[3] <= 100)
        return;
    // 0-based indices of the three others: moved 1 gives 1, 2, 3 and moved 4 gives 0, 1, 2.
    const int o[3] = { moved % 4, (moved + 1) % 4, (moved + 2) % 4 }; // the others, after the moved one
    for (int t = 0; t < 3; ++t) {
        // rotation_ picks which of the others is tried first. For example, w 50, 30, 20, 5 with
        // moved 1 and rotation 0 lowers w[1] to 29; the next call starts at w[2].
        const int i = o[(rotation_ + t) % 3];
        if (w[static_cast<size_t>(i)] > 0) {
            --w[static_cast<size_t>(i)];
            break;
        }
    }
    // The rotation moves on even when no weight could be lowered.
    rotation_ = (rotation_ + 1) % 3;
}

void WeightLimiter::Absorb(std::array<uint8_t, 4>& w, int moved)
{
    if (moved < 1 || moved > 4)
        return;
    while (w[0] + w[1] + w[2] + w[3] > 100) {
        const int before = w[0] + w[1] + w[2] + w[3];
        Limit(w, moved);
        // An unchanged sum means all three others are 0, so the moved weight set to 100 gives a
        // sum of exactly 100.
        if (w[0] + w[1] + w[2] + w[3] == before && w[0] + w[1] + w[2] + w[3] > 100) {
            // Only the moved weight is left above 0: it takes the excess itself.
            w[static_cast<size_t>(moved - 1)] = 100;
            break;
        }
    }
}
