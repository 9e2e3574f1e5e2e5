#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/min_max_range.h"

namespace rm {

class Template;

/// The wave boss's loot, spilled in a ring around it as it falls. The battle does not end until the last piece has
/// landed: the manager holds one end condition from the moment it is made.
class BossItemDropManager final : public Component {
public:
    struct Drop {
        /// Both ends included.
        MinMaxRangeInt amountMinMax;
        const Template* pickUpPrefab = nullptr;
    };

    static constexpr float spillInnerRadius = 2;
    static constexpr float spillOuterRadius = 3.5f;
    static constexpr float spillMaxDelay = 0.25f;
    static constexpr float spillSeconds = 0.5f;
    /// Beyond the longest spill, before the battle may end.
    static constexpr float settleMargin = 0.1f;

    std::vector<Drop> drops;

    void DropItems();
    float LongestSpillSequenceDuration() const { return longestSpillSequenceDuration; }

private:
    void OnCreated() override;
    void Spill(SceneObject& pickUp);
    static void SpillAnimationsFinished();

    float longestSpillSequenceDuration = 0;
};

}  // namespace rm
