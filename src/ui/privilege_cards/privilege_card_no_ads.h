#pragma once

#include "ui/privilege_cards/privilege_card.h"

namespace rm {

class AlertBubble;
class AlertBubbleComponent;
class ModularSceneObject;
class Text;

/// The no-ads card in the privilege cards' pop-up: the gems it brings once, and its daily gift in a slot whose frame
/// collects it. While the card is not owned the slot refuses; once owned, the card shows so, and the slot and the
/// card's red dot say whether today's gift waits. The template binds the slot's frame to `ClaimDailyRewardIfPossible`.
class PrivilegeCardNoAds final : public PrivilegeCard {
public:
    Ref<Text> oneTimeOnlyRewardText;
    Ref<SceneObject> oneTimeOnlyRewardCheckmark;
    Ref<ModularSceneObject> dailyModularRewardSlot;
    Ref<SceneObject> cardActiveGO;
    Ref<AlertBubbleComponent> dailyGiftAlertBubbleComponent;
    Ref<SceneObject> dailyRewardCheckmark;

    /// Draws the card as the inventory and today's gift find it.
    void SetupAdFreeCard();
    /// Binds the card's red dot, under the privilege cards' node by the card's id.
    void InitializeAlertBubble();
    /// Collects today's gift of an owned card; anything else does nothing.
    void ClaimDailyRewardIfPossible();

private:
    void OnCreated() override { SetupAdFreeCard(); }

    std::shared_ptr<AlertBubble> GiftBubble() const;
};

}  // namespace rm
