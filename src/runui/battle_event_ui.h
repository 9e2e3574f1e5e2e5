#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"
#include "merge/merge_item_to_instantiate.h"
#include "run/outcomes/day_stage_log.h"
#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"

namespace rm {

class AudioCueSO;
class BattleDifficultySO;
class BattleItemsActivationUI;
class CustomButton;
class IBackpackScreen;
class IBattleDayScreen;
class IInGameCurrencyCounter;
class IconTextDisplay;
class Image;
class MergeSystemSettingsSO;
class ModularSceneObject;
class ParticleSystem;
class RectLayout;
class SceneObject;
class Sprite;
class ToastChannelSO;

/// The battle's panel on the day-event screen. It draws each phase of the battle event and turns the player's
/// presses into the event's callbacks: the chest's green open button, the container opening into the staging row
/// and the backpack, the roll button (free, paid, denied or by ad) and the battle button, the move of the camera
/// into the fight with the progress and item bars, and after the victory the reward's log entry and the way back to
/// exploring. Every sequence of it switches input off while it plays.
///
/// The scene wires the roll button's click to `Roll`, its denied click to `RollDeny`, and the battle button's click
/// to `CompleteMergePhase`; the battle event sets the four callbacks.
class BattleEventUI final : public Component, public IAdEventsReceiver {
public:
    static constexpr std::string_view ROLL_AD_REWARDED = "battle_free_reroll";
    static constexpr std::string_view adNotAvailableToast = "sys_toast_ad_notavailable";
    static constexpr std::string_view notEnoughCoinsToast = "sys_toast_igc_notenough";
    /// Told as the fight begins, when what was left in the staging row is sold for coins.
    static constexpr std::string_view soldToast = "sys_gameplay_shopsystem_sold";
    /// The overlay's height over the open backpack.
    static constexpr float logOverlayBagHeight = 1458.5f;
    static constexpr float progressShownY = -95;
    static constexpr float progressHiddenY = 95;
    /// The camera looks further up the road in the fight, and closer.
    static constexpr float fightCameraY = 6;
    static constexpr float fightCameraZoom = 0.9f;
    /// After a victory the hero's pick-ups reach every coin left on the road.
    static constexpr float victoryPickUpRadius = 30;
    static constexpr float sellWaitSeconds = 1.5f;
    static constexpr float sellSpawnRadius = 50;

    float bagTabAnchorPos = 0;
    float battleTabAnchorPos = 0;
    /// The camera's height while the bag is open, at the screen's present shape: lower down the road than the day's,
    /// so that the hero, who stands on the day's panel, stands above the taller bag. The day's when not given.
    std::function<float()> bagCameraY;
    /// Each with a "button" module (a custom button) and an "outcome" module whose object shows a text and icon.
    Ref<ModularSceneObject> battleButtonModular;
    Ref<ModularSceneObject> rollButtonModular;
    Ref<SceneObject> rollButtonFX;
    const Sprite* rollButtonGreenSprite = nullptr;
    const Sprite* rollButtonGreySprite = nullptr;
    const Sprite* rollButtonBlueSprite = nullptr;
    Ref<SceneObject> battleButtonHardBattleGlow;
    const Sprite* itemContainerBagSprite = nullptr;
    Ref<ParticleSystem> itemContainerOpenFX;
    Ref<AudioCueSO> itemContainerOpenAudioCue;
    Ref<RectLayout> battleProgressRT;
    Ref<Image> battleProgressFillImage;
    Ref<BattleItemsActivationUI> battleItemsActivationUI;
    Ref<ToastChannelSO> toastChannelSO;
    // The screens around the panel.
    Ref<IBattleDayScreen> dayEventScreen;
    Ref<IBackpackScreen> backpack;
    Ref<IInGameCurrencyCounter> inGameCurrencyCounter;

    // Set by the battle event.
    Event<> OnClickOpenChest;
    Event<> OnMergePhaseConfirmAnimationStart;
    Event<> OnMergePhaseConfirmAnimationComplete;
    /// With whether an ad was watched for it.
    Event<bool> OnRollRequested;

    AdRequestOptions adRequestRoll;
    /// The next roll press shows an ad.
    bool rollWatchAd = false;
    float originalOrthoSize = 0;
    Sequence firstTimeShowAdRollSeq;

    void PrepareForChestOpeningPhase();
    void InitializeChestOpeningPhase();
    void OpenChest();
    /// `onContainerOpen` fills the staging row while the container vanishes; `onInitialized` runs once the bag is
    /// open and the battle button shown.
    void InitializeMergePhase(Ref<MergeSystemSettingsSO> settings, const BattleDifficultySO& difficulty,
                              std::function<void()> onContainerOpen, std::function<void()> onInitialized);
    /// Adds to what the staging row holds.
    void RefreshItems(const std::vector<MergeItemToInstantiate>& items);
    void SetupRollButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite, bool deny);
    void SetupRollAdButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite);
    /// Shrinks the button away and grows it back as the ad roll.
    void FirstTimeSetupRollAdButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite);
    void Roll();
    void RollDeny();
    void CompleteMergePhase();
    void SellStagingItems();
    Sequence DOEnterBattle();
    /// `progress` is the share of enemies left: the bar shows the share beaten.
    void UpdateBattleProgress(float progress);
    Tween DOShowBattleProgress(float duration);
    Tween DOHideBattleProgress(float duration);
    void HideBattleProgress();
    /// `onWalkOn` sends the hero on after the rewards show (never after the run's last event); `onComplete` ends the
    /// panel's part.
    void CompleteBattle(const DayStageLogOutcomeModifier& victoryRecord, bool isLastSystem,
                        std::function<void()> onComplete, std::function<void()> onWalkOn);

    CustomButton& RollButton() const;
    CustomButton& BattleButton() const;

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& placementId) override;
    void OnAdDisplaySuccess(const std::string& placementId) override;
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

private:
    void OnCreated() override;
    void OnDestroyed() override;

    static IconTextDisplay& Outcome(ModularSceneObject& modular);
    void SetRollBackground(const Sprite* sprite) const;
    void ShowRollButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite) const;
    void RollByAd(const std::string& placementId);
    void Toast(std::string_view key) const;
    /// The victory sequence's common start: the progress bar bounces and leaves.
    Sequence BeginVictorySequence();

    /// An ad roll is showing, so its failure is this panel's to report.
    bool adRollPending = false;
    /// The victory's log entry, kept until the sequence that shows it reaches it.
    DayStageLogOutcomeModifier victoryLog;
};

}  // namespace rm
