/*
 * Holds the authored numbers, sprites and choices of the pick-up kinds as data assets. They share
 * the base `PickUpSettings`, so one list can refer to any kind, and those with a duration and a
 * processor type share a middle class as well.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "combat/pickups/i_collectable_piece.h"
#include "combat/player/player_pick_up.h"
#include "engine/core/data_asset.h"

namespace rm {

class Sprite;

/// What one kind of pick-up is worth. Authored for the designers; nothing in play reads them yet.
class PickUpSettings : public DataAsset {
public:
    using DataAsset::DataAsset;
};

class PickUpSettingsCoin final : public PickUpSettings {
public:
    using PickUpSettings::PickUpSettings;
    std::int32_t amount = 0;
};

class PickUpSettingsCollectable final : public PickUpSettings {
public:
    // The numbers are written out, so reordering the names leaves stored values meaning the same.
    enum class SelectionMethod : std::int32_t { LINEAR_WITH_ORDERING = 0, RANDOM_WITH_WEIGHT = 1 };
    enum class GroupName : std::int32_t { GROUP_A = 0, GROUP_B = 1, GROUP_C = 2 };

    using PickUpSettings::PickUpSettings;
    SelectionMethod selectionMethod = SelectionMethod::LINEAR_WITH_ORDERING;
    GroupName groupName = GroupName::GROUP_A;
    std::shared_ptr<ICollectablePiece> CollectablePiece;

    // Shares ownership of the new piece and lets go of the former one; null clears it.
    void SetCollectablePiece(std::shared_ptr<ICollectablePiece> piece) { CollectablePiece = std::move(piece); }
};

class PickUpSettingsHeal final : public PickUpSettings {
public:
    using PickUpSettings::PickUpSettings;
    float basePercentage = 0;
    // Borrowed: the settings never delete the sprite, which must outlive their use of it.
    const Sprite* sprite = nullptr;

    // The authored value as it is, with nothing added.
    float GetAddPercentage() const { return basePercentage; }
};

class PickUpSettingsProcessable : public PickUpSettings {
public:
    using PickUpSettings::PickUpSettings;
    // Derived kinds inherit this default, so magnet settings also start as `Multiplier` until told
    // otherwise.
    PickUpProcessorType processorType = PickUpProcessorType::Multiplier;
    const Sprite* sprite = nullptr;
    /// Shown in the heads-up display's timed slot.
    const Sprite* timedSlotSpriteUI = nullptr;
    /// Seconds.
    float duration = 0;
    float durationAfterEnd = 0;
    bool exitAbilitiesOnProcessStop = true;
};

class PickUpSettingsProcessableMagnet final : public PickUpSettingsProcessable {
public:
    using PickUpSettingsProcessable::PickUpSettingsProcessable;
    std::int32_t radius = 0;
};

class PickUpSettingsProcessableMultiplier final : public PickUpSettingsProcessable {
public:
    using PickUpSettingsProcessable::PickUpSettingsProcessable;
    // Eight bits wide, so 255 is the most it can hold.
    std::uint8_t multiplyAmount = 0;
};

}  // namespace rm
