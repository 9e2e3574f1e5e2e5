/*
 * Runs a night from the question to the wake-up. `StartSystem` prices the tent and opens the
 * choice; the floor, a free tent or an ad's reward then logs an outcome and reaches `EndSystem`,
 * which only puts the hero to sleep. The base's end, which reports the event as over, waits for
 * the advance button. `choiceOpen` and `adPending` decide which answers still count, and the two
 * tent counters carry over from night to night, as a start does not reset them.
 */
#include "run/events/sleep_system.h"

#include <fmt/format.h>

#include "engine/texts/localization.h"
#include "engine/tween/ease.h"
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "foundation/constants.h"
#include "profile/mission_manager.h"
#include "run/run_session_manager.h"
#include "runui/choice_button_setup.h"
#include "runui/day_event_main_ui.h"
#include "runui/i_day_log.h"
#include "runui/sleep_event_ui.h"
#include "services/ads/ad_manager.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

const std::string freeLeftKey = "sys_gameplay_sleep_free_left";
const std::string noTentLeftKey = "sys_gameplay_sleep_notentleft";
const std::string adNotAvailableKey = "sys_toast_ad_notavailable";

std::string Text(const LocalizedString& text) {
    return Localization::Get(text.table, text.key);
}

void Raise(const Ref<GameEvent>& event) {
    if (event) event->Raise();
}

}  // namespace

void SleepSystem::OnEnabled() {
    AdManager::RegisterAdListener(this);
}

void SleepSystem::OnDisabled() {
    AdManager::UnregisterAdListener(this);
}

void SleepSystem::ApplyConfig(Ref<StageSystemConfig> config) {
    // `StartSystem` reads `configSleep` without a check, so a configuration of this kind must have
    // been kept before the first night.
    KeepOwnConfig(configSleep, config);
}

void SleepSystem::StartSystem(DayStage stage, int day, bool isLastSystem) {
    StageSystem::StartSystem(stage, day, isLastSystem);
    dayStage = stage;
    currentDay = day;
    RunSessionManager::Context = "Sleep System Started(Must Choose)";
    HeroStops.Raise();

    const ChoiceButtonSetup left{.buttonText = Text(configSleep->sleepLeftAnswerLocalized),
                                 .onClickAccept = [this] { OnClickLeft(); }};
    // Must run before the right button is set up: it fills the chip that button points to and
    // decides whether a press is accepted or refused.
    const bool tentLeft = PriceTent();
    const ChoiceButtonSetup right{.buttonText = Text(configSleep->sleepRightAnswerLocalized),
                                  .buttonDeny = !tentLeft,
                                  .onClickAccept = [this] { OnClickRight(); },
                                  .onClickDeny = [this] { OnClickRightDeny(); },
                                  .outcomeModifier = &outcomeModifierCostDynamic};
    DayStageLog question;
    question.dayStage = dayStage;
    question.day = currentDay;
    question.description = Text(configSleep->sleepQuestionLocalized);

    choiceOpen = true;
    // An ad left unanswered on an earlier night would otherwise block the tent's button; once this
    // is cleared, its late reward is ignored until a new ad is asked for.
    adPending = false;
    Raise(OnWillSleep);
    DayEventMainUI::Instance->GetSleepEventUI().InitializeChoices(question, left, right);
}

bool SleepSystem::PriceTent() {
    const StageSystemConfigSleep::TentConfig& tents = configSleep->tentConfig;
    // The icon and the flag are set only on the ad path, so what an earlier pricing left has to go
    // first.
    outcomeModifierCostDynamic.SetIcon(nullptr);
    shouldWatchAd = false;
    // With 2 free tents and 1 used, 1 < 2 holds and the chip gets LEFT 1 and MAX 2; with 2 used
    // the test fails and the ads are tried.
    if (currentFreeSleeps < tents.maxFreeSleeps) {
        freeLeftArgs = {{"LEFT", std::to_string(tents.maxFreeSleeps - currentFreeSleeps)},
                        {"MAX", std::to_string(tents.maxFreeSleeps)}};
        outcomeModifierCostDynamic.SetRawDescription(
            Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, freeLeftKey, freeLeftArgs));
        return true;
    }
    // With 3 ad tents and 1 watched, the chip reads 2/3 with the 2 in green. While ads may not be
    // shown this path is skipped, whatever is left on it.
    if (RunSessionManager::CanShowAds && currentAdsWatched < tents.maxAvailableAdSleeps) {
        shouldWatchAd = true;
        outcomeModifierCostDynamic.SetRawDescription(fmt::format(
            "<color=green>{}</color>/{}", tents.maxAvailableAdSleeps - currentAdsWatched, tents.maxAvailableAdSleeps));
        outcomeModifierCostDynamic.SetIcon(AdManager::GetAdSprite());
        return true;
    }
    outcomeModifierCostDynamic.SetRawDescription(
        Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, noTentLeftKey));
    return false;
}

void SleepSystem::OnClickLeft() {
    if (!choiceOpen) return;
    // Closed before the outcome is logged, so a second press or a late reward cannot decide the
    // night again.
    choiceOpen = false;
    LogOutcome(*configSleep->sleptOnTheFloorOutcome);
    EndSystem();
}

void SleepSystem::OnClickRight() {
    // An ad already asked for answers for this click too.
    if (!choiceOpen || adPending) return;
    if (!shouldWatchAd) {
        SleepOnTent(false);
    } else if (AdManager::IsVideoAvailable(adRequestTent)) {
        // Set first: a player with the no-ads card is answered inside the call.
        adPending = true;
        AdManager::ShowAd(adRequestTent, TENT_SLEEP_REWARDED_PLACEMENT);
    } else {
        // The choice stays open and nothing is counted, so the player may press again or take the
        // floor.
        ShowAdUnavailableToast();
    }
}

void SleepSystem::OnClickRightDeny() {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(noTentLeftKey);
}

void SleepSystem::OnTentAdWatched(const std::string& placementId) {
    // A free pass and a displayed ad both land here; the first answer clears `adPending`, so a
    // second one for the same request does nothing.
    if (placementId != TENT_SLEEP_REWARDED_PLACEMENT || !adPending) return;
    adPending = false;
    // The floor was chosen while the ad was out: the request is settled, but no ad tent is used
    // up.
    if (!choiceOpen) return;
    ++currentAdsWatched;
    SleepOnTent(true);
}

void SleepSystem::OnAdDisplayFailed() {
    // Only this night's own ad: a failure elsewhere in the run is not the tent's to report.
    if (!adPending) return;
    adPending = false;
    ShowAdUnavailableToast();
}

void SleepSystem::ShowAdUnavailableToast() const {
    if (toastChannelSO) toastChannelSO->RequestPushStringByKey(adNotAvailableKey);
}

void SleepSystem::SleepOnTent(bool byAd) {
    choiceOpen = false;
    LogOutcome(*configSleep->tentConfig.outcome);
    if (tent) {
        Vec3 position = tent->Position();
        // Only the height follows the hero: with him at 1 the tent goes to 1.2, and its other
        // coordinates stay.
        if (playerPositionY) position.y = playerPositionY->Value() + tentHeightAboveHero;
        tent->SetPosition(position);
        tentTween = Tween::Scale(*tent, tentScale, tentShowSeconds).SetEase(Ease::OutBack, tentShowOvershoot);
    }
    // `OnTentAdWatched` has already counted a tent got by an ad, so a night in a tent moves just
    // one of the two counters.
    if (!byAd) ++currentFreeSleeps;
    EndSystem();
}

void SleepSystem::LogOutcome(const OutcomeSO& outcome) const {
    DayStageLogOutcomeModifier record;
    record.dayStage = dayStage;
    record.day = currentDay;
    record.description = Text(outcome.logMessage);
    record.modifiers = outcome.modifiers;
    DayEventMainUI::Instance->GetDayLogManager().DONewLog(record, modifiersWaitSeconds);
}

void SleepSystem::EndSystem() {
    Raise(OnSleep);
    RunSessionManager::Context = "Sleep System Sleeping(Must Click Advance)";
    MissionManager::AddValue(MissionManager::MissionAction::TENT_SLEEP, 1);
    SleepEventUI& panel = DayEventMainUI::Instance->GetSleepEventUI();
    // Set before `Complete`, so that an advance press finds its handler from the moment the panel
    // finishes.
    panel.OnPressedAdvanceButton = [this] { OnPressedAdvanceButton(); };
    panel.Complete();
}

void SleepSystem::OnPressedAdvanceButton() {
    if (tent) {
        // Killed before the scale is set, or a growth still running would write over the 0 and
        // bring the tent back.
        tentTween.Kill();
        tent->SetLocalScale(0);
    }
    Raise(OnWakeUp);
    HeroWalksOn.Raise();
    RunSessionManager::Context = "Sleep System Ended";
    // Named in full because a plain `EndSystem` would put the hero to sleep again. It goes last,
    // as its listeners may move the run on at once.
    StageSystem::EndSystem();
}

}  // namespace rm
