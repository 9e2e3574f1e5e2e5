#pragma once

#include <optional>

#include "items/reward.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class AlertBubbleComponent;
class Button;
class ItemDefinition;
class ModularSceneObject;
class PrivilegeCardNoAds;
class Text;

/// The privilege cards, opened from the world tab: the free gift of gems that every player may collect once a day,
/// and the no-ads card with its own daily gift. A collected gift shows that it is taken and the time left until the
/// next UTC midnight, when the pop-up offers both again. The template binds the claim button to `ClaimDailyGift`.
class PrivilegeCardsPopUpScreen final : public PopUpScreen {
public:
    /// Below this the reset timer shows seconds too.
    static constexpr int secondsBelowMinutes = 10;

    /// The free gift's gems.
    int dailyGiftHC = 0;
    /// The gem item drawn in the gift's slot.
    Ref<ItemDefinition> dailyRewardItemDefinition;
    Ref<ModularSceneObject> dailyGiftModularSlot;
    Ref<Button> dailyGiftClaimButton;
    Ref<SceneObject> dailyGiftAlreadyClaimedText;
    Ref<Text> dailyResetTimerLabel;
    Ref<Text> dailyResetTimerText;
    Ref<AlertBubbleComponent> dailyGiftAlertBubbleComponent;
    Ref<PrivilegeCardNoAds> privilegeCardNoAds;
    bool showResetText = false;

    /// The free gift's table, made on the first show: exactly `dailyGiftHC` gems.
    static inline std::optional<Reward> dailyFreeReward;

    void OnShow(const std::any& parameter) override;
    void OnWillDestroy(Completion completion) override;

    /// Collects the free gift when it is available today; a tap that comes after it was taken does nothing.
    void ClaimDailyGift();
    void SetupDailyGift();
    void UpdateResetText();
    void InitializeDailyGiftAlertBubble();

private:
    void OnDailyCountdown(bool noTimeRemaining);
};

}  // namespace rm
