#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/texts/placeholders.h"
#include "engine/tween/tween.h"
#include "run/events/stage_system.h"
#include "run/events/stage_system_config_sleep.h"
#include "run/outcomes/outcome_modifier.h"
#include "services/ads/ad_request_options.h"
#include "services/ads/i_ad_events_receiver.h"

namespace rm {

class FloatVariable;
namespace CustomVariables {
class IntVariable;
}  // namespace CustomVariables
class ToastChannelSO;

/// The night's rest, the event of every day's Night. The hero stops and the player picks the floor, which is always
/// there, or a tent: free a set number of times a run, then for an ad a set number more, then none, when the tent's
/// button refuses. Either way the outcome goes to the day log, the hero sleeps, and the advance button wakes him
/// into the new day, which is when the event ends.
///
/// A night is answered once: an answer that comes after it was decided, such as an ad's reward that arrives once
/// the player chose the floor, changes nothing. The component hears the ads while it is enabled.
class SleepSystem final : public StageSystem, public IAdEventsReceiver {
public:
    static inline const std::string TENT_SLEEP_REWARDED_PLACEMENT = "sleep_tent";
    static constexpr float tentHeightAboveHero = 0.2f;
    static constexpr float tentScale = 0.8f;
    static constexpr float tentShowSeconds = 0.5f;
    static constexpr float tentShowOvershoot = 2;
    static constexpr float modifiersWaitSeconds = 0.2f;

    Ref<SceneObject> tent;
    /// Authored beside the others; the night does not touch it.
    Ref<CustomVariables::IntVariable> inGameCurrencyCollected;
    Ref<FloatVariable> playerPositionY;
    Ref<ToastChannelSO> toastChannelSO;
    Ref<GameEvent> OnWillSleep;
    Ref<GameEvent> OnSleep;
    Ref<GameEvent> OnWakeUp;
    /// The scene stops the road's scroll and the hero's walk on the first, and starts both again on the second.
    Event<> HeroStops;
    Event<> HeroWalksOn;
    AdRequestOptions adRequestTent{.Primary = AdType::Interstitial, .AllowFallback = true};

    void ApplyConfig(Ref<StageSystemConfig> config) override;
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    /// The hero falls asleep; the event itself ends at the wake-up.
    void EndSystem() override;

    void OnClickLeft();
    void OnClickRight();
    void OnClickRightDeny();
    void SleepOnTent(bool byAd);
    void OnPressedAdvanceButton();
    void ShowAdUnavailableToast() const;

    void OnAdFreePassPurchased() override {}
    void OnAdFreePass(const std::string& placementId) override { OnTentAdWatched(placementId); }
    void OnAdDisplaySuccess(const std::string& placementId) override { OnTentAdWatched(placementId); }
    void OnAdDisplayFailed() override;
    void OnAdLoaded() override {}
    void OnAdLoadFailed() override {}

    Ref<StageSystemConfigSleep> Config() const { return configSleep; }
    int CurrentFreeSleeps() const { return currentFreeSleeps; }
    int CurrentAdsWatched() const { return currentAdsWatched; }
    bool ShouldWatchAd() const { return shouldWatchAd; }
    /// The chip on the tent's button, with what the next tent costs.
    const OutcomeModifier& TentCost() const { return outcomeModifierCostDynamic; }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    /// Fills the tent's chip and says whether a tent is left at all.
    bool PriceTent();
    void OnTentAdWatched(const std::string& placementId);
    void LogOutcome(const OutcomeSO& outcome) const;

    DayStage dayStage = DayStage::None;
    int currentDay = 0;
    Ref<StageSystemConfigSleep> configSleep;
    int currentFreeSleeps = 0;
    int currentAdsWatched = 0;
    OutcomeModifier outcomeModifierCostDynamic{"sleep_tent_cost"};
    bool shouldWatchAd = false;
    TextArgs freeLeftArgs;
    /// From the question until the night is decided.
    bool choiceOpen = false;
    /// A tent's ad was asked for and has not answered yet.
    bool adPending = false;
    Tween tentTween;
};

}  // namespace rm
