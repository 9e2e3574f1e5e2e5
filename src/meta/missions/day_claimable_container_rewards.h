#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "items/reward_display_builder.h"

namespace rm {

class ClaimableContainer;
class ModularSceneObject;

/// One day of the login week: the container the player claims, and the item slots that show what the day gives.
class DayClaimableContainerRewards final : public Component {
public:
    using SlotRendered = std::function<void(ModularSceneObject&, const RewardDisplayBuilder::ItemDisplayInfo&)>;

    Ref<ClaimableContainer> claimableContainer;
    std::vector<Ref<ModularSceneObject>> itemDisplaySlots;

    /// Draws each entry into a slot, in order, with its smallest amount, and hides the slots left over.
    void RenderInternalSlots(const std::vector<RewardDisplayBuilder::ItemDisplayInfo>& entries,
                             const SlotRendered& onRendered = {});
};

}  // namespace rm
