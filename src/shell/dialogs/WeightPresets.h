#pragma once
// Named sets of the four points weights (presets) kept per game in the registry, and the limiter
// that keeps the four weights at a sum of at most 100.
#include "common/Games.h"

#include <QString>

#include <array>
#include <cstdint>

constexpr int MaxWeightPresets = 100;
constexpr int MaxPresetNameLength = 20;
inline const QString StandardPresetName = QStringLiteral("Standardní nastavení");

struct WeightPreset {
    QString name; // empty: a free slot
    uint8_t c = 0, n = 0, z = 0, r = 0;
};

/// Slots 1..100 (index 0 unused); the used presets are contiguous from slot 1.
using WeightPresetSlots = std::array<WeightPreset, MaxWeightPresets + 1>;

/// "...\\St10\\Nastaveni" and its twins.
QString WeightPresetKey(GameId g);

/// The two presets written when a game has none yet.
WeightPresetSlots BuiltInWeightPresets();

/// Reads the presets of key. When the key does not exist, the built-in presets are written and
/// used; when they cannot be written, they are used without being stored. Never loops.
WeightPresetSlots LoadWeightPresets(const QString& key);
/// Writes the used presets and deletes the values of the free ones. Throws RegistryError.
void SaveWeightPresets(const QString& key, const WeightPresetSlots& presets);

/// The number of used presets.
int UsedWeightPresets(const WeightPresetSlots& presets);
/// Removes slot i (1-based); later presets move down by one.
void RemoveWeightPreset(WeightPresetSlots& presets, int i);
/// Stores a new preset in the first free slot; returns its number, or 0 when the name is empty
/// or longer than 20 characters or no slot is free.
int AddWeightPreset(WeightPresetSlots& presets, const QString& name, uint8_t c, uint8_t n, uint8_t z, uint8_t r);

/// Lowers one of the other weights by 1 when the four add up to more than 100, taking them in
/// turn (the rotation persists across calls).
class WeightLimiter
{
public:
    /// w: c, n, z, r; moved: 1..4.
    void Limit(std::array<uint8_t, 4>& w, int moved);
    /// Limit until the sum is at most 100.
    void Absorb(std::array<uint8_t, 4>& w, int moved);
    int rotation() const { return rotation_; }

private:
    int rotation_ = 0;
};
