/*
 * Plays the battle event's phases as tween sequences and reports presses through events. The
 * phases run in order: `PrepareForChestOpeningPhase`, `InitializeChestOpeningPhase`,
 * `InitializeMergePhase`, rolls, `CompleteMergePhase`, then `CompleteBattle`. Each phase sequence
 * that turns input off must turn it on again in its completion callback, or the player stays
 * locked out. State carried between phases is small: `rollWatchAd` and `adRollPending` steer the
 * ad roll, `originalOrthoSize` remembers the camera from entering the fight until leaving it, and
 * `victoryLog` keeps the reward entry alive while its sequence plays.
 */
#include "runui/battle_event_ui.h"

#include "combat/player/player_pick_up.h"
#include "engine/canvas/image.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scene_object.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/camera/player_camera.h"
#include "foundation/localization/string_localizer.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/icon_text_display.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/merge_item.h"
#include "run/events/battle_difficulty_so.h"
#include "run/run_session_manager.h"
#include "runui/battle_items_activation_ui.h"
#include "runui/i_backpack_screen.h"
#include "runui/i_battle_day_screen.h"
#include "runui/i_in_game_currency_counter.h"
#include "services/ads/ad_manager.h"
#include "ui/stack/event_system_singleton.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {
namespace {

constexpr float advanceHideSeconds = 0.5f;
constexpr float actionShowSeconds = 0.5f;
constexpr float actionFillSeconds = 0.25f;
constexpr float actionHideSeconds = 0.3f;
constexpr float bagTabSeconds = 0.25f;
/// How far into the container's vanishing the staging row fills.
constexpr float containerOpenShare = 0.25f;
constexpr float rollShrinkSeconds = 0.25f;
constexpr float rollGrowSeconds = 0.5f;
constexpr float rollGrowOvershoot = 3;
constexpr float fightMoveSeconds = 0.5f;
// Twice as long as the tab and camera move it is joined to, so the zoom decides when the next step
// may start.
constexpr float fightZoomSeconds = 1;
constexpr float victoryFirstWait = 0.3f;
constexpr Vec3 victoryPunch{0.3f, 0.3f, 0.3f};
constexpr float victoryPunchSeconds = 0.5f;
constexpr float progressLeaveSeconds = 0.25f;
constexpr float victorySecondWait = 0.2f;
constexpr float pickUpExpandSeconds = 1;
constexpr float lastEventLogHold = 2.25f;
constexpr float walkOnWait = 0.5f;
constexpr float homeMoveSeconds = 0.5f;
constexpr float logOpenSeconds = 0.2f;
constexpr float logPushWait = 0.2f;
constexpr float modifiersWait = 0.2f;
constexpr float advanceShowSeconds = 0.5f;

void DisableInput() {
    EventSystemSingleton::DisableInput();
}
void EnableInput() {
    EventSystemSingleton::EnableInput();
}

// Drives the whole size delta, so the x part goes to 0 along with the change of height. The rect
// is captured by reference and must outlive the tween.
Tween SizeDeltaY(Owner owner, RectLayout& rect, float height, float duration) {
    return Tween::To<Vec2>(
        owner, [&rect] { return rect.SizeDelta(); }, [&rect](Vec2 size) { rect.SetSizeDelta(size); }, Vec2{0, height},
        duration);
}

}  // namespace

// The manager is handed this object itself, so the registration must be undone in `OnDestroyed`,
// or ad results would reach a destroyed panel.
void BattleEventUI::OnCreated() {
    AdManager::RegisterAdListener(this);
    adRequestRoll = {.Primary = AdType::Interstitial, .AllowFallback = false};
}

void BattleEventUI::OnDestroyed() {
    AdManager::UnregisterAdListener(this);
}

// Looks the module up on each call and follows the result unchecked: the modular object must have
// a "button" module with its custom button set.
CustomButton& BattleEventUI::RollButton() const {
    return *rollButtonModular->GetModule<GOModuleCustomButton>("button")->customButton;
}

CustomButton& BattleEventUI::BattleButton() const {
    return *battleButtonModular->GetModule<GOModuleCustomButton>("button")->customButton;
}

IconTextDisplay& BattleEventUI::Outcome(ModularSceneObject& modular) {
    return modular.GetModule<GOModuleSceneObject>("outcome")->Object().Get<IconTextDisplay>();
}

// Wakes the panel, which `CompleteBattle` puts to sleep after a victory that is not the run's last
// event, and clears the advance button away before the chest's button comes in.
void BattleEventUI::PrepareForChestOpeningPhase() {
    Object().SetActive(true);
    dayEventScreen->StopAdvanceDots();
    dayEventScreen->DOHideAdvanceCasinoButton(advanceHideSeconds);
}

void BattleEventUI::InitializeChestOpeningPhase() {
    IBattleDayScreen& screen = *dayEventScreen;
    PressableButton& action = screen.ActionPressableButton();
    action.ResetFillState();
    screen.ApplyGreenLook(action);
    // Both states get the same caption, so the text does not change when the button is pressed.
    action.SetPressedText(screen.OpenCaption());
    action.SetUnpressedText(screen.OpenCaption());
    action.Unpress();
    // The action button belongs to the day screen and is reused. Clearing it first keeps a second
    // battle from adding `OpenChest` twice and raising the event twice for one press.
    action.onPressed.RemoveAll();
    action.onPressed.Add(this, &BattleEventUI::OpenChest);

    Sequence sequence = Sequence::Create(this);
    sequence.OnStart(DisableInput);
    sequence.AppendCallback([this] {
        // Hides the button at once, so that the show tween joined below starts from the hidden
        // state.
        dayEventScreen->HideActionCasinoButton();
        dayEventScreen->ShowOverlay();
        backpack->ShowStagingArea();
    });
    sequence.Append(backpack->DOShowItemContainer(itemContainerBagSprite));
    sequence.Join(screen.DOShowActionCasinoButton(actionShowSeconds));
    sequence.OnComplete(EnableInput);
}

void BattleEventUI::OpenChest() {
    OnClickOpenChest.Raise();
}

// Builds one sequence: the button fills, the container opens and vanishes, the bag and the screen
// move together, and the battle button appears last. `difficulty` is kept by reference until that
// last step, so it must outlive the sequence.
void BattleEventUI::InitializeMergePhase(Ref<MergeSystemSettingsSO> settings, const BattleDifficultySO& difficulty,
                                         std::function<void()> onContainerOpen, std::function<void()> onInitialized) {
    IBattleDayScreen& screen = *dayEventScreen;
    // Opening binds the bag to the run's grid at once, before the staging row fills; only its growth waits.
    const Tween openBag = backpack->DOOpen(settings);

    Sequence sequence = Sequence::Create(this);
    sequence.OnStart(DisableInput);
    sequence.Append(Tween::Fill(*screen.ActionPressableButton().fillImage, 1, actionFillSeconds));
    sequence.AppendCallback([this] {
        if (itemContainerOpenFX) itemContainerOpenFX->Play();
        if (AudioManager::instance && itemContainerOpenAudioCue) {
            AudioManager::instance->PlayOneShot(itemContainerOpenAudioCue);
        }
    });
    // Callbacks take no time, so this is the 0.25 s of the button's fill. With a container that
    // takes 0.8 s to vanish, the staging row is filled at 0.25 + 0.25 * 0.8 = 0.45 s, while the
    // container is still leaving.
    const float containerStart = sequence.Duration();
    const Sequence hideContainer = backpack->DOHideItemContainer();
    sequence.Append(hideContainer);
    sequence.InsertCallback(containerStart + containerOpenShare * hideContainer.Duration(), std::move(onContainerOpen));
    sequence.Append(screen.DOHideActionCasinoButton(actionHideSeconds));
    // The bag, the tab, the log overlay and the camera all start together with the hiding of the
    // action button, and the closing callback waits for the longest of them.
    sequence.Join(openBag);
    sequence.Join(Tween::MoveAnchoredY(screen.TabRT(), bagTabAnchorPos, bagTabSeconds));
    sequence.Join(SizeDeltaY(this, screen.GetLogOverlay(), logOverlayBagHeight, bagTabSeconds));
    if (PlayerCamera::Instance) {
        // An empty `std::function` throws when called, hence the test and the fallback to 0. The
        // height is read while the sequence is built, not when the tween starts.
        sequence.Join(Tween::MoveY(PlayerCamera::Instance->Object(), bagCameraY ? bagCameraY() : 0, bagTabSeconds)
                          .SetEase(Ease::InOutSine));
    }
    sequence.AppendCallback([this, &difficulty, onInitialized = std::move(onInitialized)] {
        RunSessionManager::Context = "Battle System Bag Open";
        std::string title;
        StringLocalizer::GetLocalizedString(difficulty.title.table, difficulty.title.key, nullptr, title);
        Outcome(*battleButtonModular).Initialize(std::move(title), difficulty.sprite, 0, 0, 0, 0);
        battleButtonModular->Object().SetActive(true);
        // The panel is reused between battles, so the glow is set both ways here rather than only
        // switched on.
        battleButtonHardBattleGlow->SetActive(difficulty.type != BattleDifficultySO::Type::Default);
        onInitialized();
    });
    sequence.OnComplete(EnableInput);
}

void BattleEventUI::RefreshItems(const std::vector<MergeItemToInstantiate>& items) {
    for (const MergeItemToInstantiate& item : items) backpack->InstantiateToStagingArea(item);
}

void BattleEventUI::SetRollBackground(const Sprite* sprite) const {
    Image& background = *RollButton().targetImage;
    // Setting the sprite is skipped when it is already shown, since the roll button is set up
    // again and again in one merge phase.
    if (background.sprite != sprite) background.SetSprite(sprite);
}

void BattleEventUI::ShowRollButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite) const {
    RollButton().SetText(std::move(buttonText));
    IconTextDisplay& outcome = Outcome(*rollButtonModular);
    // A free roll has no price to show, and its text stands alone in the middle.
    outcome.iconImage->Object().SetActive(lowerSprite != nullptr);
    outcome.Initialize(std::move(lowerText), lowerSprite, 0, 0, 0, 0);
    rollButtonModular->Object().SetActive(true);
}

// A denied button stays interactable on purpose: the press must still arrive to be answered by
// `RollDeny`. Making it interactable here also undoes the lock that `FirstTimeSetupRollAdButton`
// leaves if its sequence is killed halfway.
void BattleEventUI::SetupRollButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite,
                                    bool deny) {
    rollButtonFX->SetActive(!deny);
    SetRollBackground(deny ? rollButtonGreySprite : rollButtonGreenSprite);
    CustomButton& button = RollButton();
    button.SetDenyClick(deny);
    button.SetInteractable(true);
    rollWatchAd = false;
    ShowRollButton(std::move(buttonText), std::move(lowerText), lowerSprite);
}

// Leaves the interactable state alone, because `FirstTimeSetupRollAdButton` calls this in
// mid-animation and keeps the button locked until it has grown back.
void BattleEventUI::SetupRollAdButton(std::string buttonText, std::string lowerText, const Sprite* lowerSprite) {
    SetRollBackground(rollButtonBlueSprite);
    RollButton().SetDenyClick(false);
    rollWatchAd = true;
    ShowRollButton(std::move(buttonText), std::move(lowerText), lowerSprite);
}

// The look is swapped between the two tweens, at scale 0, so the change itself is never seen.
// Until that moment `rollWatchAd` keeps its old value, which is why the button is locked for the
// whole animation.
void BattleEventUI::FirstTimeSetupRollAdButton(std::string buttonText, std::string lowerText,
                                               const Sprite* lowerSprite) {
    RollButton().SetInteractable(false);
    SceneObject& roll = rollButtonModular->Object();
    Sequence sequence = Sequence::Create(this);
    sequence.Append(Tween::Scale(roll, 0, rollShrinkSeconds).SetEase(Ease::InBack));
    sequence.AppendCallback([this, buttonText = std::move(buttonText), lowerText = std::move(lowerText), lowerSprite] {
        SetupRollAdButton(buttonText, lowerText, lowerSprite);
    });
    sequence.Append(Tween::Scale(roll, 1, rollGrowSeconds).SetEase(Ease::OutBack, rollGrowOvershoot));
    sequence.OnComplete([this] { RollButton().SetInteractable(true); });
    // Kept so that `CompleteMergePhase` can stop the animation if the player starts the fight
    // while it plays.
    firstTimeShowAdRollSeq = sequence;
}

// A plain roll is requested at once. An ad roll only starts the ad here; the request follows from
// `RollByAd` when the ad manager reports back.
void BattleEventUI::Roll() {
    if (!rollWatchAd) {
        OnRollRequested.Raise(false);
        return;
    }
    if (AdManager::IsVideoAvailable(adRequestRoll)) {
        // Set before the call, so that a failure reported from inside `ShowAd` is already
        // recognised as this panel's.
        adRollPending = true;
        AdManager::ShowAd(adRequestRoll, std::string(ROLL_AD_REWARDED));
    } else {
        Toast(adNotAvailableToast);
    }
}

void BattleEventUI::RollDeny() {
    Toast(notEnoughCoinsToast);
}

void BattleEventUI::Toast(std::string_view key) const {
    toastChannelSO->RequestPushStringByKey(std::string(key));
}

// Listeners hear about other placements too, so anything but the reroll's is ignored. A free pass
// and a watched ad both end here and count as an ad roll.
void BattleEventUI::RollByAd(const std::string& placementId) {
    if (placementId != ROLL_AD_REWARDED) return;
    adRollPending = false;
    // Cleared before the event is raised: a handler may set up the next ad roll straight away, and
    // clearing afterwards would wipe that out.
    rollWatchAd = false;
    OnRollRequested.Raise(true);
}

void BattleEventUI::OnAdFreePass(const std::string& placementId) {
    RollByAd(placementId);
}

void BattleEventUI::OnAdDisplaySuccess(const std::string& placementId) {
    RollByAd(placementId);
}

void BattleEventUI::OnAdDisplayFailed() {
    // The panel lives for the whole run: a failure of the tent's, the merchant's or a bubble's ad is theirs to report.
    if (!adRollPending) return;
    adRollPending = false;
    Toast(adNotAvailableToast);
}

void BattleEventUI::CompleteMergePhase() {
    OnMergePhaseConfirmAnimationStart.Raise();
    // Left running, the animation's callback would show the roll button again after it is hidden
    // below.
    if (firstTimeShowAdRollSeq.IsActive()) firstTimeShowAdRollSeq.Kill();
    firstTimeShowAdRollSeq = {};
    battleButtonHardBattleGlow->SetActive(false);
    battleButtonModular->Object().SetActive(false);
    rollButtonModular->Object().SetActive(false);
    // A killed animation can leave the button at any scale, even 0, so the next battle would start
    // with a shrunken button.
    rollButtonModular->Object().SetLocalScale(1);

    Sequence sequence = Sequence::Create(this);
    sequence.OnStart(DisableInput);
    bool anyForSale = false;
    // Decides whether there is anything to wait for. An empty row, or one with nothing but locked
    // offers, is cleared at once and the fight starts without the 1.5 s pause.
    for (const Ref<MergeItem>& item : backpack->GetStagingAreaItems()) anyForSale |= !item->LockedByAD;
    if (anyForSale) {
        sequence.AppendCallback([this] { SellStagingItems(); });
        sequence.AppendInterval(sellWaitSeconds);
    } else {
        // Offers still locked by their ad go unsold.
        backpack->DestroyAllFromStagingArea();
    }
    // Building this part already records the camera's size, before any of the sequence has played.
    sequence.Append(DOEnterBattle());
    sequence.OnComplete([this] {
        RunSessionManager::Context = "Battle System Bag Closed";
        EnableInput();
        OnMergePhaseConfirmAnimationComplete.Raise();
    });
}

// Coins start from each item's position, so the items may be destroyed only after the loop. With
// one unlocked and one locked item, one is paid for and both are removed.
void BattleEventUI::SellStagingItems() {
    for (const Ref<MergeItem>& item : backpack->GetStagingAreaItems()) {
        if (item->LockedByAD) continue;
        inGameCurrencyCounter->AddAnimating(item->GetSellPrice(), item->Object().Position(), sellSpawnRadius);
    }
    backpack->DestroyAllFromStagingArea();
    // The items vanish as their coins fly off; the player is told they were sold, not lost.
    Toast(soldToast);
}

// Needs `PlayerCamera::Instance` to be set. Returns the sequence without touching input, which is
// left to the caller's own sequence.
Sequence BattleEventUI::DOEnterBattle() {
    Camera& camera = PlayerCamera::Instance->GetCamera();
    // `CompleteBattle` zooms back to this value. At a size of 10 the fight is shown at 0.9 * 10 =
    // 9, and the way home returns to 10.
    originalOrthoSize = camera.OrthographicSize();
    IBattleDayScreen& screen = *dayEventScreen;

    Sequence sequence = Sequence::Create(this);
    sequence.Append(backpack->DOHideStagingArea());
    sequence.AppendCallback([this] {
        IBattleDayScreen& day = *dayEventScreen;
        day.HideLog();
        day.HideOverlay();
        // Undoes the taller overlay that `InitializeMergePhase` set for the bag, while the overlay
        // is hidden.
        day.GetLogOverlay().SetSizeDelta({0, day.LogOverlayDefaultHeight()});
        backpack->Close();
        backpack->Deactivate();
    });
    sequence.Append(
        Tween::MoveAnchoredY(screen.TabRT(), battleTabAnchorPos, fightMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::MoveY(camera.Object(), fightCameraY, fightMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(
        Tween::CameraSize(camera, fightCameraZoom * originalOrthoSize, fightZoomSeconds).SetEase(Ease::InOutSine));
    // Runs once the 1 s zoom has ended, half a second after the tab and camera have arrived.
    sequence.AppendCallback([this] { battleItemsActivationUI->Object().SetActive(true); });
    return sequence;
}

void BattleEventUI::UpdateBattleProgress(float progress) {
    // With three quarters of the enemies left, `progress` is 0.75 and the bar is filled to 0.25.
    battleProgressFillImage->fillAmount = 1 - progress;
}

Tween BattleEventUI::DOShowBattleProgress(float duration) {
    return Tween::MoveAnchoredY(*battleProgressRT, progressShownY, duration);
}

Tween BattleEventUI::DOHideBattleProgress(float duration) {
    return Tween::MoveAnchoredY(*battleProgressRT, progressHiddenY, duration);
}

void BattleEventUI::HideBattleProgress() {
    battleProgressRT->SetAnchoredPosition({0, progressHiddenY});
}

Sequence BattleEventUI::BeginVictorySequence() {
    Sequence sequence = Sequence::Create(this);
    sequence.OnStart(DisableInput);
    sequence.AppendInterval(victoryFirstWait);
    sequence.Append(Tween::PunchScale(battleProgressRT->Object(), victoryPunch, victoryPunchSeconds, 0, 1));
    sequence.Append(DOHideBattleProgress(progressLeaveSeconds));
    sequence.AppendInterval(victorySecondWait);
    sequence.Append(PlayerPickUp::context->DOExpandPickupRadius(victoryPickUpRadius, pickUpExpandSeconds));
    return sequence;
}

void BattleEventUI::CompleteBattle(const DayStageLogOutcomeModifier& victoryRecord, bool isLastSystem,
                                   std::function<void()> onComplete, std::function<void()> onWalkOn) {
    // The caller's record may be gone by the time the log entry is shown, so the sequences read
    // this copy instead of the parameter.
    victoryLog = victoryRecord;
    if (isLastSystem) {
        // The end of the run takes over from here: the hero stays, and the log shows the reward at once.
        Sequence sequence = BeginVictorySequence();
        // The camera, the tab and the item bar stay as they were in the fight on this path,
        // `onWalkOn` is not called, and the panel stays active.
        sequence.AppendCallback([this] { dayEventScreen->NewLog(victoryLog, 0); });
        sequence.AppendInterval(lastEventLogHold);
        sequence.OnComplete([onComplete = std::move(onComplete)] {
            EnableInput();
            onComplete();
        });
        return;
    }

    IBattleDayScreen& screen = *dayEventScreen;
    PressableButton& advance = screen.AdvancePressableButton();
    // The advance button is prepared while still hidden, since `PrepareForChestOpeningPhase` sent
    // it away and the sequence brings it back only at its end.
    advance.SetUnpressedText(screen.ExploreCaption());
    advance.ResetFillState();
    advance.Unpress();

    Camera& camera = PlayerCamera::Instance->GetCamera();
    Sequence sequence = BeginVictorySequence();
    sequence.AppendInterval(walkOnWait);
    sequence.AppendCallback([this] { battleItemsActivationUI->Object().SetActive(false); });
    // The tab, the camera's height and its zoom return together over the same 0.5 s, reversing the
    // moves of `DOEnterBattle`.
    sequence.Append(screen.DOResetTabToDefaultPosition(homeMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::MoveY(camera.Object(), 0, homeMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Join(Tween::CameraSize(camera, originalOrthoSize, homeMoveSeconds).SetEase(Ease::InOutSine));
    sequence.Append(screen.DOShowLog(logOpenSeconds));
    // The hero is sent on once the log is open but before the entry is added, so the walk and the
    // rewards overlap.
    sequence.AppendCallback(std::move(onWalkOn));
    sequence.AppendInterval(logPushWait);
    sequence.Append(screen.DONewLog(victoryLog, modifiersWait));
    sequence.Append(screen.DOShowAdvanceCasinoButton(advanceShowSeconds));
    sequence.OnComplete([this, onComplete = std::move(onComplete)] {
        EnableInput();
        // The panel goes to sleep before `onComplete` runs. If that callback leads into another
        // battle, the panel it wakes is not switched off again afterwards.
        Object().SetActive(false);
        onComplete();
    });
}

}  // namespace rm
