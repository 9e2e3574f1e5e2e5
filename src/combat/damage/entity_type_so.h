#pragma once

#include "engine/core/data_asset.h"

namespace rm {

/// Names a kind of attacker or target: the player, the elite, the boss. Told apart by identity.
class EntityTypeSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
};

}  // namespace rm
