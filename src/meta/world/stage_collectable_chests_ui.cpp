/*
 * Runs the row of reward chests for the stage named in the player's chest progress. Initialize
 * rebuilds each slot as collected, collectable or locked, while visibility is handled apart from
 * that and depends on both the feature's unlock and hasStageToOffer. An accepted click goes
 * through CollectChest, which grants the reward, reports it to the local backend, copies the
 * answer into the profile and pushes a summary pop-up. When that chest was the last one, the row
 * is rebuilt only as the pop-up closes, so the player sees the finished row until then.
 */
#include "meta/world/stage_collectable_chests_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/local_backend.h"
#include "backend/local_backend_json.ipp"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/tween/sequence.h"
#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/sequential_action_executor.h"
#include "foundation/widgets/custom_button.h"
#include "items/reward_system.h"
#include "profile/feature_unlock_data.h"
#include "profile/inventory.h"
#include "profile/player_information.h"
#include "profile/stage_database.h"
#include "run/stage/stage_so.h"
#include "ui/actions/action_channel_so.h"
#include "ui/announcements/unlock_feature_action_screen.h"
#include "ui/popups/item_granted_summary_pop_up_screeen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

const std::string buttonModule = "button";
const std::string animatorModule = "animator";
const std::string iconModule = "icon";

}  // namespace

void StageCollectableChestsUI::OnCreated() {
    // Goes first because it sets hasStageToOffer, which ToggleVisibility reads. The row then stays
    // hidden until OnStarted or the unlock animation shows it.
    Initialize(false);
    ToggleVisibility(false);
}

void StageCollectableChestsUI::OnStarted() {
    if (featureUnlockData->IsFeatureServerUnlocked()) {
        ToggleVisibility(true);
        return;
    }
    // Subscribed before the unlock is queued, so the end of its animation cannot be missed.
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Add(
        this, &StageCollectableChestsUI::OnUnlockAnimationComplete);
    SequentialActionExecutor::TryExecute(UnlockCollectableChests(this), unlockOrder, unlockId);
}

void StageCollectableChestsUI::OnDestroyed() {
    // The events outlive the panel, so its listeners have to go with it. Both are removed whether
    // or not they were added.
    UnlockFeatureActionScreen::OnFeatureUnlockAnimationComplete.Remove(this);
    PopUpScreen::OnDestroyEvent.Remove(this);
}

// Holds the panel through a Ref, because the queue may run this long after it was queued and the
// panel can be gone by then.
Routine StageCollectableChestsUI::UnlockCollectableChests(Ref<StageCollectableChestsUI> panel) {
    // The menu may have gone while the queue waited its turn.
    if (!panel || !panel->featureUnlockData->TryServerUnlockFeature()) {
        // Yields an empty value instead of the manual-completion marker, since no unlock screen
        // will be pushed to complete the action.
        co_yield std::any{};
        co_return;
    }
    // The unlock animation ends where the row stands.
    const Vec3 end = panel->Object().Position();
    panel->actionChannelSO->RequestPush(
        panel->unlockFeatureActionScreen,
        UnlockFeatureActionScreen::InfoParams{.featureUnlockData = panel->featureUnlockData,
                                              .endPosition = {end.x, end.y},
                                              .manualCompletionID = unlockId});
    // The action stays open until it is completed under unlockId, the id passed to the screen
    // above.
    co_yield SequentialActionExecutor::CompletionType::MANUAL_COMPLETION;
}

void StageCollectableChestsUI::OnUnlockAnimationComplete(FeatureUnlockData& feature) {
    // The event is raised for other features too; only this row's own one reveals it.
    if (&feature == featureUnlockData.Get()) ShowVisibilityAnimating();
}

void StageCollectableChestsUI::ToggleVisibility(bool visible) {
    // A request to show the row is overruled when there is no stage with chests, so callers need
    // not check that themselves.
    visible = visible && hasStageToOffer;
    canvasGroup->alpha = visible ? 1.0f : 0.0f;
    canvasGroup->interactable = visible;
    // The object stays active while hidden, so raycasts go off together with the alpha; otherwise
    // the invisible row could still catch taps.
    canvasGroup->blocksRaycasts = visible;
}

void StageCollectableChestsUI::ShowVisibilityAnimating() {
    if (!hasStageToOffer) return;
    SceneObject& row = canvasGroup->Object();
    // Only the scale is reset here. The fade relies on the alpha of 0 that ToggleVisibility left
    // behind.
    row.SetLocalScale(0);
    // Switched on before the animation, so the chests can already be tapped while the row grows
    // in.
    canvasGroup->interactable = true;
    canvasGroup->blocksRaycasts = true;
    Sequence show = Sequence::Create(this);
    show.Append(Tween::Fade(*canvasGroup, 1, showSeconds).SetEase(Ease::OutBack, showOvershoot))
        .Join(Tween::Scale(row, 1, showSeconds).SetEase(Ease::OutBack, showOvershoot));
}

void StageCollectableChestsUI::Initialize(bool /*animate*/) {
    const int stageId = PlayerInformation::collectableChestsProgress.stageId;
    const StageSO* stage = stageDatabase ? stageDatabase->GetStageById(stageId) : nullptr;
    // Past the last stage, or on one authored without chests, the row has nothing to show.
    hasStageToOffer = stage != nullptr && !stage->CollectableChestRewards().empty();
    if (!hasStageToOffer) {
        // This method can hide the row but never shows it, so rebuilding the slots does not reveal
        // a feature that is still locked.
        ToggleVisibility(false);
        return;
    }
    const ServerResponseModel::StageProgress& progress = PlayerInformation::playerStageProgress;
    const auto& collected = PlayerInformation::collectableChestsProgress.chestsCollected;
    const auto& chests = stage->CollectableChestRewards();
    for (int i = 0; i < static_cast<int>(collectableChestModularSlots.size()); ++i) {
        ModularSceneObject& slot = *collectableChestModularSlots[i];
        const auto index = static_cast<std::size_t>(i);
        // The collected list may be shorter than the row; a slot beyond its end counts as not
        // collected.
        if (index < collected.size() && collected[index]) {
            AssembleCollectedSlot(slot);
            continue;
        }
        // A stage authored with fewer chests than the row has slots leaves the rest out.
        slot.Object().SetActive(index < chests.size());
        if (index >= chests.size()) continue;
        const CollectableChestRewardWrapper& wrapper = chests[index];
        // With chests offered for stage 3 and the player on stage 3 with a day record of 5, the
        // chest for day 5 opens and the one for day 7 stays locked. Once the player is on stage 4,
        // all chests of stage 3 open whatever the record says.
        const bool canCollect =
            (stageId == progress.stageId && progress.dayRecord >= wrapper.day) || stageId < progress.stageId;
        AssembleSlot(slot, i, stageId, wrapper, canCollect);
    }
}

// Slots are reused from one stage to the next, so this also undoes what AssembleCollectedSlot set:
// the disabled button, the tint and the sprite. The animator module is optional, but a slot must
// have the button and icon modules.
void StageCollectableChestsUI::AssembleSlot(ModularSceneObject& slot, int slotIndex, int collectableStageIndex,
                                            const CollectableChestRewardWrapper& wrapper, bool canCollect) {
    if (const Ref<GOModuleAnimator> animator = slot.GetModule<GOModuleAnimator>(animatorModule)) {
        animator->animator->Rebind();
        animator->animator->SetEnabled(canCollect);
    }
    GOModuleCustomButton& button = *slot.GetModule<GOModuleCustomButton>(buttonModule);
    CustomButton& chest = *button.customButton;
    // A locked chest stays interactable and has its clicks denied instead, so that a tap can still
    // bring up the reward tooltip.
    chest.SetDenyClick(!canCollect);
    // Stage ids count from 0 and the label from 1: stage id 2 with a chest for day 5 reads "3-5".
    chest.SetText(fmt::format("{0}-{1}", collectableStageIndex + 1, wrapper.day));
    chest.SetInteractable(true);
    Image& icon = *slot.GetModule<GOModuleImage>(iconModule)->image;
    icon.color = Color::White();
    icon.sprite = defaultSprite;
    // Held as Refs and tested at the click, because the slot or the reward may be gone by the time
    // the tooltip is asked for.
    const Ref<SceneObject> at = slot.Object();
    const Ref<AuthoredRewardSO> reward = wrapper.reward;
    if (canCollect) {
        // The wrapper is captured by value, as the listener lives on after this call returns.
        button.SetOnClickAcceptListener(this, [this, slotIndex, wrapper] { CollectChest(slotIndex, wrapper); });
        // The slot may have been locked before, so the tooltip listener from that time is dropped;
        // the locked branch below clears the accept listener in the same way.
        chest.onClickDeny.RemoveAll();
        return;
    }
    chest.onClickAccept.RemoveAll();
    button.SetOnClickDenyListener(this, [this, at, reward] {
        if (showRewardTooltip && at && reward) showRewardTooltip(at->Position(), reward->authoredReward.ToReward());
    });
}

void StageCollectableChestsUI::AssembleCollectedSlot(ModularSceneObject& slot) {
    // An earlier stage with fewer chests may have left this slot switched off.
    slot.Object().SetActive(true);
    if (const Ref<GOModuleAnimator> animator = slot.GetModule<GOModuleAnimator>(animatorModule)) {
        animator->animator->Rebind();
        animator->animator->SetEnabled(false);
    }
    GOModuleCustomButton& button = *slot.GetModule<GOModuleCustomButton>(buttonModule);
    button.customButton->SetText(collectedLabel);
    button.customButton->SetInteractable(false);
    button.customButton->onClickAccept.RemoveAll();
    button.customButton->onClickDeny.RemoveAll();
    Image& icon = *slot.GetModule<GOModuleImage>(iconModule)->image;
    icon.sprite = collectedSprite;
    icon.color = collectedTint;
}

void StageCollectableChestsUI::CollectChest(int slotIndex, const CollectableChestRewardWrapper& wrapper) {
    ModularSceneObject& slot = *collectableChestModularSlots.at(static_cast<std::size_t>(slotIndex));
    // At once, so that a second tap finds nothing to collect.
    AssembleCollectedSlot(slot);
    Reward reward = wrapper.reward->authoredReward.ToReward();
    // Granted before the backend is asked, because the call below needs the result to record it
    // along with the slot and the day.
    const RewardSystem::GrantResult grant = RewardSystem::Grant(reward);
    ServerResponseModel::CollectableChestResponse response;
    try {
        response = LocalBackend::CollectStageChest(slotIndex, wrapper.day, grant);
    } catch (const std::runtime_error& refusal) {
        // The client was behind the back end: nothing was granted, and the row shows what the back end keeps.
        Log::Warning("The stage chest in slot {} was refused: {}", slotIndex, refusal.what());
        // When the backend has no readable progress, the profile keeps what it had.
        if (const auto kept =
                LocalBackend::GetUserReadOnlyDataParsedOrDefault<ServerResponseModel::CollectableChestProgress>(
                    Constants::URODK_COLLECTABLE_CHESTS_PROGRESS)) {
            PlayerInformation::collectableChestsProgress = *kept;
        }
        // Rebuilds the whole row, which also takes back the collected look given to this slot
        // above.
        Initialize(false);
        return;
    }
    // The row is not rebuilt from this yet: the slot already looks collected, and the other chests
    // of the stage have not changed.
    PlayerInformation::collectableChestsProgress = response.updatedCollectableChestProgress;
    if (PlayerInformation::inventory) PlayerInformation::inventory->ApplyItemInstances(response.itemInstances);
    collectedAll = response.collectedAll;
    // Added before the pop-up is pushed, so its closing cannot be missed. While chests remain, no
    // rebuild is needed and nothing is added.
    if (collectedAll) PopUpScreen::OnDestroyEvent.Add(this, &StageCollectableChestsUI::OnPopUpClosing);
    popUpChannelSO->RequestPush(itemGrantedSummaryPopUpScreeen, ItemGrantedSummaryPopUpScreeen::InfoParams{grant});
}

void StageCollectableChestsUI::OnPopUpClosing(Ref<PopUpScreen> popUp) {
    PopUpScreen::OnDestroyEvent.Remove(this);
    if (!dynamic_cast<ItemGrantedSummaryPopUpScreeen*>(popUp.Get())) return;
    collectedAll = false;
    // Reads the progress that CollectChest stored, so the row moves to whatever stage it now
    // names, or hides when that stage does not exist or has no chests.
    Initialize(false);
}

}  // namespace rm
