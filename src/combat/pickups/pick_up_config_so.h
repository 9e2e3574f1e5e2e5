#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/data_asset.h"

namespace rm {

class PickUpSettings;

/// The pick-up pools a stage can draw from.
enum class ePickupPoolType : std::int32_t {
    HEAL = 1,
    MULTIPLIER = 2,
    COINBAG = 3,
    COIN = 5,
    SHIELD = 6,
    COLLECTABLE_PIECE = 7,
    MAGNET = 8,
};

/// One kind of pick-up and its weighted variants. Nothing in play draws from it yet.
class PickUpConfigSO final : public DataAsset {
public:
    struct RandomSettings {
        Ref<PickUpSettings> settings;
        float weight = 1;
        bool enabled = true;
    };

    using DataAsset::DataAsset;

    ePickupPoolType poolType = ePickupPoolType::COIN;
    float chanceToAppear = 1;
    std::vector<RandomSettings> random;

    /// At least one variant is enabled.
    bool IsValid() const;
    const std::vector<RandomSettings>& GetRandomSettings() const { return random; }
    /// An enabled variant drawn by weight. Throws when the enabled weights come to less than 1.
    Ref<PickUpSettings> PickRandomPickUpSettings() const;
};

}  // namespace rm
