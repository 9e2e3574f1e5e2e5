#pragma once

#include "combat/skills/active_buffer_category.h"
#include "combat/targeting/target_type.h"
#include "merge/mergeable_merge_item.h"

namespace rm {

/// A weapon or tool: while it lies in the backpack during a fight, the battle system builds its skill caster from
/// `skillLevelManagerTemplate` and aims it by `targetType`.
class ActiveMergeItem final : public MergeableMergeItem {
public:
    static constexpr int tierOneSellPrice = 4;
    static constexpr int tierTwoSellPrice = 6;
    static constexpr int tierThreeSellPrice = 10;
    static constexpr int tierFourSellPrice = 18;

    TargetType targetType = TargetType::Random;
    ActiveBufferCategory activationBufferCategory = ActiveBufferCategory::None;
    const Template* skillLevelManagerTemplate = nullptr;

    int GetSellPrice() const override;
};

}  // namespace rm
