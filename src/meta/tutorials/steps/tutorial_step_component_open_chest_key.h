#pragma once

#include <string>

#include "items/reward.h"
#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"

namespace rm {

class RectLayout;
class ScrollView;
class ShopChest;

/// Points at the tier-1 chest's buy button in the shop, after scrolling the chests into view, and makes the chest's
/// next opening roll the step's data (a reward table) in place of the chest's own: the first chest a new player
/// opens holds what the next tutorials need. Without the chest there is nothing to point at, and the step passes.
class TutorialStepComponentOpenChestKey final : public TutorialStepComponentAfterSeconds {
public:
    /// Target ids: the shop's chest area, its scroll view and the tier-1 chest's card.
    std::string storeChestsRectTransformGUID;
    std::string storeScrollRectGUID;
    std::string storeChestT1GUID;

    void Initialize(const std::string& tutorialId, const TutorialStep& step) override;
    void OnStartStep() override;

    const Reward& TutorialReward() const { return tutorialReward; }

private:
    void FindTarget() override;
    void FindShop();

    Ref<RectLayout> chestsArea;
    Ref<ScrollView> storeScroll;
    Ref<ShopChest> chest;
    Reward tutorialReward;
};

}  // namespace rm
