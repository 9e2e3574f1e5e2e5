#pragma once

#include "engine/core/data_asset.h"
#include "foundation/random_weighted.h"

namespace rm {

class Template;

/// The pools that a stage's offers draw from. Each entry is a template whose root carries the item.
class PlayerGameplayItemLoadoutSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Active items that chests, rolls and scavenging offer.
    RandomWeighted<const Template*> loadoutItemPool;
    /// Cell pieces that ad offers draw.
    RandomWeighted<const Template*> cellMergeItemPool;
};

}  // namespace rm
