#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/records/talent_config.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "profile/player_currency_info.h"

namespace rm {

class AlertBubble;
class ModularSceneObject;
class PopUpChannelSO;
class PopUpScreen;
class RectLayout;
class RewardDisplayBuilder;
class ScrollView;
class Sprite;
class Template;
class Text;
class ToastChannelSO;

/// The locked and reached looks of a tier's badge, its checkpoints' frames and their colours.
struct TalentTypeResource {
    const Sprite* badgeFramerLockedSprite = nullptr;
    const Sprite* badgeFramerUnlockedSprite = nullptr;
    const Sprite* rewardSlotFramerLockedSprite = nullptr;
    const Sprite* rewardSlotFramerUnlockedSprite = nullptr;
    const Sprite* rewardTalentSlotFramerLockedSprite = nullptr;
    const Sprite* rewardTalentSlotFramerUnlockedSprite = nullptr;
    Color colorLocked;
    Color colorUnlocked;
    Color rewardFramerLockedColor;
    Color rewardFramerUnlockedColor;

    const Sprite* BadgeFramer(bool unlocked) const;
    const Sprite* RewardSlotFramer(bool unlocked) const;
    const Sprite* RewardTalentSlotFramer(bool unlocked) const;
    Color LevelColor(bool unlocked) const { return unlocked ? colorUnlocked : colorLocked; }
    Color RewardFramerColor(bool unlocked) const {
        return unlocked ? rewardFramerUnlockedColor : rewardFramerLockedColor;
    }
};

/// The talents tab's screen: the tree of tiers in a scroll view, and the three stats of the current tier, whose levels
/// the player buys with coins through the back end. A tier is finished when all three reach the cap: it grants its
/// bonus and the next tier opens with its stats at 0. At 10 and 20 levels into a tier its checkpoints pay a reward and
/// a talent. Each purchase, talent and tier-up is told to the hero's stats through `TalentEvents`, and the "Talent"
/// red dot shows while the current tier's price is affordable. The last tier of the tree sells nothing.
///
/// The tree is built when the component is made; the scene binds each slot's button to `PurchaseLevel` (accepted)
/// and `PurchaseDeny` (refused) with its stat's name, and the tab's entry to `EnterTab`.
class TalentSystem final : public Component {
public:
    static constexpr float TIER_HEIGHT = 740;
    static constexpr float LAST_TIER_HEIGHT = 140;
    static constexpr float TOP_OFFSET = 300;
    static constexpr float BOTTOM_OFFSET = 113;
    /// The current-level marker stands this far above its tier's foot.
    static constexpr float CURRENT_LEVEL_OFFSET = 370;
    /// The checkpoints, in levels above a tier's first.
    static constexpr int REWARD_CHECKPOINT = 10;
    static constexpr int TALENT_CHECKPOINT = 20;
    static constexpr float SCROLL_SECONDS = 0.5f;
    static constexpr const char* STAT_ATTACK = "attack";
    static constexpr const char* STAT_HEALTH = "health";
    static constexpr const char* STAT_DEFENSE = "defense";
    static constexpr const char* MILESTONE_EVENT = "talent_milestone_reached";

    Ref<ScrollView> scrollView;
    TalentTypeResource talentTypeResource;
    Ref<ServerResponseModel::TalentConfig> talentConfig;
    Ref<RewardDisplayBuilder> rewardDisplayBuilder;
    const Sprite* fixedSlotDefaultSprite = nullptr;
    const Sprite* fixedSlotMaxedSprite = nullptr;
    /// One tier of the tree, a `ModularSceneObject`.
    const Template* tierPanelTemplate = nullptr;
    Ref<Text> tierTitle;
    Ref<ModularSceneObject> tierStatSlotAttack;
    Ref<ModularSceneObject> tierStatSlotHealth;
    Ref<ModularSceneObject> tierStatSlotDefense;
    /// The marker of the overall level on the current tier's bar, and its text.
    Ref<RectLayout> currentLevelMarker;
    Ref<Text> currentLevelText;
    Ref<PopUpChannelSO> popUpChannel;
    Ref<ToastChannelSO> toastChannel;
    const Template* grantSummaryPopUp = nullptr;
    const Template* talentGainPopUp = nullptr;
    const Template* tierUpPopUp = nullptr;

    void PurchaseLevel(const std::string& statType);
    void PurchaseDeny(const std::string& statType);
    /// Brings the current tier into view.
    void EnterTab();

    /// The tier panel on the tree by its index.
    ModularSceneObject& TierPanel(int index) const;
    int TierCount() const;
    bool IsLastTier(int tier) const { return tier >= TierCount() - 1; }

private:
    void OnCreated() override;
    void OnStarted() override;

    void BuildTiers();
    void AssembleFullTier(ModularSceneObject& panel, int index) const;
    void AssembleLastTier(ModularSceneObject& panel, int index) const;
    void AssembleBadge(ModularSceneObject& panel, int index) const;
    void ShowRewardCheckpoint(ModularSceneObject& panel, int index) const;
    void ShowTalentCheckpoint(ModularSceneObject& panel, int index) const;
    void UpdateCurrentLevelLabel() const;
    void UpdateTierStatSlots() const;
    void UpdateTierStatSlot(ModularSceneObject& slot, const std::string& statType) const;
    /// After the tier-up that `statType` finished: the slot as the finished tier left it.
    void ShowSlotMaxed(ModularSceneObject& slot, const std::string& statType, int finishedTier) const;
    ModularSceneObject* SlotOf(std::string_view statType) const;
    void BringTierIntoView(int index) const;
    void AnimateTierIntoView(int index) const;
    float TierScrollPosition(int index) const;
    void ShowOrHideAlertBubble() const;
    const ServerResponseModel::TalentConfig::Tier& CurrentTier() const;
    int CurrentTierCost() const;
    void SetBarFill(ModularSceneObject& panel, int index) const;

    void GrantCheckpointReward(int tier);
    void GainCheckpointTalent(int tier);
    void TierUp(int finishedTier, const std::string& statType);
    void OnPopUpClosing(const Ref<PopUpScreen>& popUp);
    void LogMilestone(const char* type) const;

    void OnCurrencyAdded(int previous, const PlayerCurrencyInfo::Add& add) const;
    void OnCurrencySubtracted(int previous, const PlayerCurrencyInfo::Subtract& subtract);

    std::string maxTalentSlotLevel;
    float positionY = 0;
    Ref<ModularSceneObject> currentTierPanel;
    bool isScrollDirty = false;
    bool preventNextSubtractCurrencyEvent = false;
    bool awaitingTierUpPopUp = false;
    std::shared_ptr<AlertBubble> alertBubbleTalent;
};

}  // namespace rm
