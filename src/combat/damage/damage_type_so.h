#pragma once

#include "engine/core/data_asset.h"

namespace rm {

/// Names a kind of hit, such as the hero's body running into something. Told apart by identity.
class DamageTypeSO final : public DataAsset {
public:
    using DataAsset::DataAsset;
};

}  // namespace rm
