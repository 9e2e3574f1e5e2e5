/*
 * Takes the end-of-run screen from its first frame to the way out. StartEndRunAnimation reads the
 * finished run, fills the texts and starts EndRun, which plays its animator states through
 * PlayAndWait, reveals the rewards and ends in ShowButtons. rollDisplays ties these steps
 * together: while it is empty, the second state, the reveal and the ad button are all skipped. The
 * revive offer and the doubling of the rewards come in separately, through their own public
 * methods. The tweens and timeouts run on unscaled time, so a time scale of zero does not hold
 * them up.
 */
#include "runui/stage_over_ui.h"

#include <memory>

#include "backend/local_backend.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/texts/number_format.h"
#include "engine/time/time.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/channels/game_event.h"
#include "foundation/constants.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "profile/player_information.h"
#include "run/end/stage_end_run_main.h"
#include "run/run_exits.h"
#include "run/run_session_manager.h"
#include "run/stage_run_result.h"
#include "runui/pause_ui.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/rewards/reward_grant_summary.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr float victorySnapshotSeconds = 0.25f;
constexpr float defeatSnapshotSeconds = 0.5f;
constexpr float stampSeconds = 0.3f;
constexpr float stampPulseScale = 1.1f;
constexpr float stampPulseSeconds = 0.5f;
constexpr float punchSeconds = 0.4f;
constexpr Vec3 punchScale{0.05f, 0.1f, 0};
constexpr Vec3 punchPosition{0, 10, 0};
constexpr int punchVibrato = 10;
constexpr float punchScaleElasticity = 0.1f;
constexpr float punchPositionElasticity = 1;
const Color doubledQuantityColor{0, 1, 1, 1};

const char* const startInputMessage =
    "Before Starting the End Run routines, 'EventSystemSingleton.IsEnabled' was false -> set to true.";

/// A grant's items, currencies and energies, without its modifiers, which cannot be granted twice.
RewardSystem::GrantResult CopyWithoutModifiers(const RewardSystem::GrantResult& grant) {
    // Only these three parts are carried over; whatever else a grant holds keeps its default in
    // the copy.
    RewardSystem::GrantResult copy;
    copy.items = grant.items;
    copy.virtualCurrencies = grant.virtualCurrencies;
    copy.energies = grant.energies;
    return copy;
}

// Handed to RewardGrantSummary::Display once the rewards are doubled. A slot without a "qty" text
// is left as it is.
void ColourQuantity(const RollDisplay&, ModularSceneObject& slot) {
    if (const Ref<GOModuleText> quantity = slot.GetModule<GOModuleText>("qty"); quantity && quantity->text) {
        quantity->text->color = doubledQuantityColor;
    }
}

}  // namespace

void StageOverUI::OnCreated() {
    if (!canvas) canvas = Object().Find<Canvas>();
}

void StageOverUI::StartEndRunAnimation() {
    if (animator) animator->SetEnabled(true);
    // The cast gives null both when there is no end of run and when it is of another type, so the
    // one check below covers both.
    stageEndRunMainData = Ref<StageEndRunMain>(dynamic_cast<StageEndRunMain*>(StageEndRun::instance.Get()));
    if (!stageEndRunMainData) {
        Log::Crash("StageOverUI::StartEndRunAnimation | Error: no end of run to show");
        return;
    }
    const StageEndRunMain& data = *stageEndRunMainData;
    if (PlayerInformation::IsInitialized() && chapterNameText) {
        // Stage ids count from zero here, so stage id 4 is shown as chapter 5.
        chapterNameText->SetText(
            Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_stage_chapter",
                              {{"value", std::to_string(PlayerInformation::playerStageProgress.stageId + 1)}}));
    }
    if (killCountText) killCountText->SetText(FormatNumber(data.KillCount(), "N0") + killGlyph);
    // A run the back end refused has nothing to show, and nothing to double.
    rollDisplays.clear();
    // On FAIL the list stays empty, which is what later keeps EndRun from its second state and
    // ShowButtons from offering the ad.
    if (data.GetSyncRunStatus() != SyncRunStatus::FAIL) {
        rollDisplays = RewardGrantSummary::BuildGrantResultRollDisplayList(data.CombinedGrantResult());
    }

    CanvasController::Enable(*this);
    if (PauseUI::instance) PauseUI::instance->Object().SetActive(false);
    // Logged before input is forced on, because afterwards the earlier state can no longer be
    // seen.
    if (!EventSystemSingleton::IsEnabled()) Log::Crash("{}", startInputMessage);
    ForceInputOn();

    // Steps is copied into the routine, but its state names are references. They are bound to the
    // class's static strings, which outlive the routine; a temporary string here would dangle
    // after the first co_await.
    StartRoutine(data.IsVictory() ? EndRun({victoryGlowColor, victorySnapshotSeconds, winStep1, winStep2,
                                            "End Run Victory, 'EventSystemSingleton.IsEnabled' was false -> set to "
                                            "true."})
                                  : EndRun({defeatGlowColor, defeatSnapshotSeconds, loseStep1, loseStep2,
                                            "End Run Defeat, 'EventSystemSingleton.IsEnabled' was false -> set to "
                                            "true."}));
}

// With rewards to show, the two waits last at most about 2.75 + 0.75 = 3.5 real seconds before the
// reveal starts; without them, the buttons follow the first state directly.
Routine StageOverUI::EndRun(Steps steps) {
    if (glowBGImage) glowBGImage->color = steps.glow;
    if (AudioManager::instance) AudioManager::instance->TransitionToSnapshotEndScreen(steps.snapshotSeconds);
    co_await PlayAndWait(steps.first, firstStepTimeout);
    if (!rollDisplays.empty()) {
        co_await PlayAndWait(steps.second, secondStepTimeout);
        if (rewardGrantSummary) {
            Sequence reveal = rewardGrantSummary->DOAnimatedDisplay(rollDisplays);
            reveal.SetUnscaled();
            co_await reveal;
        }
    }
    // Input can be switched off again while the routine is suspended, so it is checked and forced
    // on a second time before the buttons appear.
    if (!EventSystemSingleton::IsEnabled()) {
        Log::Crash("{}", steps.inputMessage);
        Log::Crash("StageOverUI: EventSystemSingleton IS NOT ENABLED after end run animation completed");
    }
    ForceInputOn();
    ShowButtons();
}

// The state name is taken by value so that the routine owns it across its waits. currentAnimation
// is set even when the animator or the state is missing, in which case the routine ends at once.
Routine StageOverUI::PlayAndWait(std::string state, float timeout) {
    currentAnimation = state;
    if (!animator || !animator->HasState(state)) co_return;
    animator->Play(state, 0);
    // Gives the animator a frame to take up the state before its progress is read.
    co_await NextFrame();
    float waited = 0;
    // Done means in the state, not blending, and 99% through. An animator that has already moved
    // on to another state does not meet this, and the timeout ends the wait.
    while (!(animator->IsInState(state) && !animator->IsInTransition() &&
             animator->NormalisedTime() >= doneNormalisedTime)) {
        if (waited >= timeout) {
            Log::Warning("End Animation Timeout info: timeScale: {} | EventSystemSingleton.IsEnabled {}", Time::Scale(),
                         EventSystemSingleton::IsEnabled());
            Log::Crash("Timeout in end run animation: {}", state);
            co_return;
        }
        // Counted in real time, so the timeout still runs out when the time scale is zero.
        waited += Time::RealDelta();
        co_await NextFrame();
    }
}

void StageOverUI::ForceInputOn() {
    EventSystemSingleton::PreventInputStateChange = false;
    EventSystemSingleton::EnableInput();
}

void StageOverUI::ShowButtons() {
    // Decided once and captured by value, so a change to rollDisplays during the delay does not
    // alter which buttons appear.
    const bool offerAd = !rollDisplays.empty() && stageEndRunMainData && stageEndRunMainData->ShowAdButton();
    Sequence buttons = Sequence::Create(this);
    buttons.SetUnscaled();
    // The home button shares the callback, so it also waits 0.25 s when an ad is offered and has
    // no such delay otherwise.
    if (offerAd) buttons.AppendInterval(adButtonDelay);
    buttons.AppendCallback([this, offerAd] {
        if (offerAd && rewardedAdComponent) {
            ShowButton(*rewardedAdComponent);
            Play(buttonClickAccept);
        }
        if (homeButton) ShowButton(*homeButton);
    });
}

void StageOverUI::ShowButton(SceneObject& button) const {
    button.SetActive(true);
    Tween::PunchScale(button, punchScale, punchSeconds, punchVibrato, punchScaleElasticity).SetUnscaled();
    Tween::PunchPosition(button, punchPosition, punchSeconds, punchVibrato, punchPositionElasticity).SetUnscaled();
}

void StageOverUI::ShowVictoryLabel() {
    if (!victoryLabel) return;
    SceneObject& label = *victoryLabel;
    label.SetActive(true);
    // The pulse is chained to the end of the stamp, since both drive the same scale. It then
    // swings between 1 and 1.1 endlessly, 0.5 s each way.
    Tween::Scale(label, 1, stampSeconds).SetEase(Ease::InOutElastic).SetUnscaled().OnComplete([&label] {
        Tweens::Complete(&label);
        Tween::Scale(label, stampPulseScale, stampPulseSeconds).SetUnscaled().SetLoops(Tween::endless, LoopType::Yoyo);
    });
    if (AudioManager::instance && victoryStampAudio) {
        // Delayed by the length of the stamp, so the sound falls on its landing.
        AudioManager::instance->PlayDelayed(victoryStampAudio, stampSeconds);
    }
}

void StageOverUI::ShowContinueOrTriggerOnPlayerDidNotReviveEvent() {
    const auto* endRun = dynamic_cast<const StageEndRunMain*>(StageEndRun::instance.Get());
    // The run already ended the other way: the last event won it while the hero fell.
    if (endRun && endRun->HasEnded()) return;
    // The offer is used up when it is pushed, not when it is accepted, so a second fall goes
    // straight to the event. While the offer is up, nothing is raised from here.
    if (!alreadyRevived && RunSessionManager::CanShowAds && popUpChannelSO && reviveAdPopUp) {
        alreadyRevived = true;
        popUpChannelSO->RequestPush(reviveAdPopUp);
        return;
    }
    TriggerOnPlayerDidNotReviveEvent();
}

void StageOverUI::TriggerOnPlayerDidNotReviveEvent() {
    if (OnPlayerDidNotRevive) OnPlayerDidNotRevive->Raise();
}

void StageOverUI::OnRewardedVideoAdRewarded() {
    // Hidden before the result is checked, so the button goes even when there is nothing to
    // double.
    if (rewardedAdComponent) rewardedAdComponent->SetActive(false);
    if (!StageRunResult::HasResult()) return;
    auto& data = *StageRunResult::Data;
    // The copy is taken before the merge and serves both the grant and the display. A reward of
    // 100 is granted once more and shown as 200, while modifiers stay single.
    const RewardSystem::GrantResult copy = CopyWithoutModifiers(data.grantResult);
    std::vector<ItemInstance> granted = LocalBackend::GrantRewardSystemGrantResult(copy);
    // When the grant returns no items, the response keeps the list it had.
    if (!granted.empty()) StageRunResult::RunSyncResponse->itemInstances = std::move(granted);
    data.grantResult = *RewardSystem::Merge(std::make_shared<RewardSystem::GrantResult>(data.grantResult),
                                            std::make_shared<RewardSystem::GrantResult>(copy));
    rollDisplays = RewardGrantSummary::BuildGrantResultRollDisplayList(data.grantResult);
    if (rewardGrantSummary) rewardGrantSummary->Display(rollDisplays, &ColourQuantity);
}

void StageOverUI::ToMainMenu() {
    // A second tap while an exit is already loading is dropped.
    if (RunExits::IsLoading()) return;
    // The back end refused the run, so the profile may disagree with it: start again from what it holds.
    if (stageEndRunMainData && stageEndRunMainData->GetSyncRunStatus() == SyncRunStatus::FAIL) {
        RunExits::SaveAndSendToSplash();
    } else {
        RunExits::ToMainMenu();
    }
}

void StageOverUI::Play(const Ref<AudioCueSO>& cue) const {
    if (AudioManager::instance && cue) AudioManager::instance->PlayOneShot(cue);
}

}  // namespace rm
