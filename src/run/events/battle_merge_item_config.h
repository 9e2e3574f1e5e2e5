#pragma once

#include <vector>

#include "engine/core/data_asset.h"

namespace rm {

class Template;

/// What a battle's chest and rolls give when the designer fixes them: the chest's items by place, and the rolls'
/// results in turn. Past the end of either list the stage's pool draws. Each offer may turn lucky, one tier up, and
/// each roll may bring an ad-locked offer.
class BattleMergeItemConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<const Template*> initialContainerItems;
    std::vector<const Template*> rollItemSequence;
    /// From 0 to 1.
    float rollAdItemChance = 0;
    float luckyItemChance = 0;
};

}  // namespace rm
