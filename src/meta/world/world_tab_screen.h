#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "ui/tabs/tab_screen.h"

namespace rm {

class ActionChannelSO;
class FeatureUnlockData;
class Template;

/// The world tab's page. Besides the stage panel it holds the privilege cards' button, hidden until the cards are
/// unlocked: the first time the menu finds them earned, it announces them in the entry queue with the card icon
/// flying to the button. The button's red dots tell of a daily gift waiting, for the free card and, once owned, for
/// the no-ads card, and are looked at again each new day and when the no-ads card is bought.
class WorldTabScreen final : public TabScreen {
public:
    static constexpr int unlockOrder = 65;
    static inline const std::string unlockId = "unlock_privilege_cards";
    static inline const std::string freeGift = "free";
    static inline const std::string noAdsGift = "noads_card";

    Ref<FeatureUnlockData> featurePrivilegeCards;
    Ref<SceneObject> privilegeCardsButton;
    Ref<ActionChannelSO> actionChannelSO;
    const Template* unlockFeatureActionScreen = nullptr;

    /// The leaderboard button's; there is no leaderboard for stages.
    void OpenMainStageLeaderboard() {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    static Routine UnlockPrivilegeCards(Ref<WorldTabScreen> screen);
    void OnUnlockAnimationComplete(FeatureUnlockData& feature);
    void ShowPrivilegeCardsButton();
    static void RefreshGiftAlert(const std::string& giftId);
    void OnNoAdsCardOwned();
    void OnDailyCountdown(bool noTimeRemaining);
};

}  // namespace rm
