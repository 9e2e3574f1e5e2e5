/*
 * Carries the player through a found container. A question leads to leaving, to bad luck, or to
 * opening the container, merging its items and confirming. Each phase builds a sequence and
 * returns at once, so the next step hangs on a callback or a button press. The merge phase stores
 * the luck, day and stage that Confirm later writes into the log, so it must run first. The open
 * and merge phases hide the log, show and resize its overlay and move the tab and camera; Confirm
 * puts all of these back.
 */
#include "runui/expedition_scavenge_event_ui.h"

#include <fmt/format.h>

#include <exception>
#include <string_view>

#include "engine/canvas/image.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/render/particle_system.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/template.h"
#include "engine/texts/localization.h"
#include "engine/tween/ease.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/camera/player_camera.h"
#include "foundation/constants.h"
#include "foundation/helpers.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_ui.h"
#include "merge/merge_item.h"
#include "profile/mission_manager.h"
#include "run/run_session_manager.h"
#include "runui/casino_button_static_config.h"
#include "runui/choice_event_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/i_day_event_control.h"
#include "runui/i_day_log.h"
#include "runui/i_log_casino_buttons_controller.h"
#include "runui/i_log_tab_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr std::string_view luckNames[] = {"BadOne", "GoodOne", "GoodTwo", "GoodThree"};

// Names serve as localization key endings and in error reports. A luck past the table gives
// "Unknown" instead of an out-of-bounds read.
std::string_view NameOf(LuckType luck) {
    const auto index = static_cast<std::size_t>(luck);
    return index < std::size(luckNames) ? luckNames[index] : "Unknown";
}

}  // namespace

// Asks whether to open the container. The entry is written while the advance button hides, and the
// two choices appear only after that.
void ExpeditionScavengeEventUI::InitializeContainerOpenQuestionPhase(const DayStageLog& containerArrivedLog,
                                                                     const ChoiceButtonSetup& leftButtonSetup,
                                                                     const ChoiceButtonSetup& rightButtonSetup) {
    // Confirm switches this object off at the end of its flow, so each new question has to switch
    // it on again.
    Object().SetActive(true);
    casinoButtonsController->AdvanceDotsTextAnimator().StopAnimating();
    ChoiceEventUI& choice = dayEventControl->GetChoiceEventUI();
    choice.Initialize(leftButtonSetup, rightButtonSetup);
    Sequence question = Sequence::Create(this);
    question.Append(dayEventControl->GetDayLogManager().DONewLog(containerArrivedLog));
    question.Join(casinoButtonsController->DOHideAdvanceCasinoButton(questionStepSeconds));
    question.Append(choice.DODisplayButtonsToBeUsed(questionStepSeconds));
}

// Shared by every way out: leaving, bad luck and confirming. The dots started here run until
// Complete or the next question stops them.
void ExpeditionScavengeEventUI::SetUpLeavingButton() const {
    PressableButton& advance = casinoButtonsController->AdvancePressableButton();
    advance.SetPressedText(CasinoButtonStaticConfig::LEAVING_STRING);
    advance.ResetFillState();
    casinoButtonsController->AdvanceDotsTextAnimator().Animate();
}

// Leaves the container unopened. The callback waits until the entry is written and the advance
// button is back.
void ExpeditionScavengeEventUI::ChoseLeft(const DayStageLog& leaveLog, std::function<void()> onComplete) {
    dayEventControl->GetChoiceEventUI().Complete();
    SetUpLeavingButton();
    Sequence leave = Sequence::Create(this);
    leave.Append(dayEventControl->GetDayLogManager().DONewLog(leaveLog));
    leave.Append(casinoButtonsController->DOShowAdvanceCasinoButton(advanceShowSeconds));
    leave.OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

// ChoseLeft closes the choice itself, but the bad luck and open phases do not, so for them it is
// closed through this call.
void ExpeditionScavengeEventUI::CompleteChoiceEvent() {
    dayEventControl->GetChoiceEventUI().Complete();
}

// Works like ChoseLeft, except that the entry carries effects, which the log animates after the
// given wait. The callback therefore runs once the entry's sequence has ended.
void ExpeditionScavengeEventUI::InitializeBadLuckPhase(const DayStageLogOutcomeModifier& numberModifierLog,
                                                       std::function<void()> callback) {
    SetUpLeavingButton();
    Sequence badLuck = Sequence::Create(this);
    badLuck.Append(dayEventControl->GetDayLogManager().DONewLog(numberModifierLog, modifiersWaitSeconds));
    badLuck.Append(casinoButtonsController->DOShowAdvanceCasinoButton(advanceShowSeconds));
    badLuck.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// Sets up the green button and brings in the closed container. Nothing is opened here: the press
// goes out through OnGreenButtonPressed, and the items arrive with InitializeMergePhase.
void ExpeditionScavengeEventUI::InitializeOpenPhase() {
    // Items left from an earlier container would otherwise mix with the new ones.
    BackpackUI::Instance->DestroyAllFromStagingArea();
    PressableButton& action = casinoButtonsController->ActionPressableButton();
    action.ResetFillState();
    action.ChangePressableButtonConfig(*CasinoButtonStaticConfig::PRESSABLE_BUTTON_CONFIG_GREEN);
    action.SetPressedText(CasinoButtonStaticConfig::OPEN_STRING);
    action.SetUnpressedText(CasinoButtonStaticConfig::OPEN_STRING);
    action.Unpress();
    // Cleared before adding, so that running this phase again does not make one press count twice.
    action.onPressed.RemoveAll();
    action.onPressed.Add(this, &ExpeditionScavengeEventUI::InvokeGreenButtonPressed);

    Sequence open = Sequence::Create(this);
    // Input stays off while the container and button come in, so the button cannot be pressed
    // before it is fully there.
    open.OnStart([] { EventSystemSingleton::DisableInput(); });
    // The button is hidden first so that the joined animation below can show it afresh, and the
    // log gives way to the staging area over its overlay.
    open.AppendCallback([this] {
        casinoButtonsController->HideActionCasinoButton();
        IDayLog& log = dayEventControl->GetDayLogManager();
        log.HideLog();
        log.ShowOverlay();
        BackpackUI::Instance->ShowStagingArea();
    });
    open.Append(BackpackUI::Instance->DOShowItemContainer(itemContainerBagSprite));
    open.Join(casinoButtonsController->DOShowActionCasinoButton(actionShowSeconds));
    open.OnComplete([] { EventSystemSingleton::EnableInput(); });
}

// The indirection lets the handler be set or replaced after the button was wired, and a press
// without a handler does nothing.
void ExpeditionScavengeEventUI::InvokeGreenButtonPressed() {
    if (OnGreenButtonPressed) OnGreenButtonPressed();
}

// Plays the opening: the button fills, the luck is revealed, the container bursts and empties, and
// the backpack opens for packing. It ends by showing the confirm button, which hands control to
// the player.
void ExpeditionScavengeEventUI::InitializeMergePhase(Ref<MergeSystemSettingsSO> mergeSystemSettingsSO,
                                                     std::vector<MergeItemToInstantiate> mergeItemsToInstantiate,
                                                     LuckType luck, int day, DayNightCycleSystem::DayStage stage) {
    // Kept in members because the staging callback and Confirm read them after this call has
    // returned.
    luckType = luck;
    currentDay = day;
    dayStage = stage;
    ILogCasinoButtonsController& buttons = *casinoButtonsController;
    PressableButton& action = buttons.ActionPressableButton();
    // Drops the listener added by InitializeOpenPhase, so another press cannot start the opening
    // again.
    action.onPressed.RemoveAll();
    action.ResetFillState();
    buttons.PlayLuckLoadAnimation();

    Sequence merge = Sequence::Create(this);
    merge.Append(Tween::Fill(*action.fillImage, 1, actionFillSeconds));
    merge.Append(buttons.DOCasinoButtonLuckAnimation(action, luck));
    // Only a share of the animation's remaining time is waited out, so the container opens while
    // the luck is still showing. With 2 s left and a share of 0.5, it would open after 1 s.
    merge.AppendInterval(buttons.GetLuckAnimationLengthHangTimeDiff(luck) * openShareOfLuckTail);
    merge.AppendCallback([this] {
        if (itemContainerOpenFX) itemContainerOpenFX->Play();
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(itemContainerOpenAudioCue);
    });
    const Sequence empty = BackpackUI::Instance->DOHideItemContainer();
    // Must be read before the hide is appended, because afterwards the duration would already
    // include it.
    const float emptyStart = merge.Duration();
    merge.Append(empty);
    // Items land partway through the container's hiding. If the hide starts at 3 s, lasts 1 s and
    // the share is 0.5, they land at 3.5 s. The list is moved into the callback, so it must not be
    // used below.
    merge.InsertCallback(emptyStart + empty.Duration() * stagingShareOfHide,
                         [this, rolled = std::move(mergeItemsToInstantiate)] { StageRolledItems(rolled); });
    // The joined tweens below run along with this hide, so button, backpack, tab, overlay and
    // camera change in one movement.
    merge.Append(buttons.DOHideActionCasinoButton(actionHideSeconds));
    merge.Join(BackpackUI::Instance->DOOpen(mergeSystemSettingsSO));
    merge.Join(Tween::MoveAnchoredY(logTabController->TabRT(), bagTabAnchorPos, tabMoveSeconds));
    merge.Join(DOOverlayHeight(openOverlayHeight, tabMoveSeconds));
    if (PlayerCamera::Instance) {
        // Without a bagCameraY function the camera goes to 0, the height to which Confirm returns
        // it.
        merge.Join(Tween::MoveY(PlayerCamera::Instance->Object(), bagCameraY ? bagCameraY() : 0, tabMoveSeconds)
                       .SetEase(Ease::InOutSine));
    }
    // Comes last, so the player cannot confirm while the items and the backpack are still moving.
    merge.AppendCallback([this] {
        if (confirmButton) confirmButton->Object().SetActive(true);
    });
}

void ExpeditionScavengeEventUI::StageRolledItems(
    const std::vector<MergeItemToInstantiate>& mergeItemsToInstantiate) const {
    RunSessionManager::Context = "Scavenge System Bag Open";
    // Counted before staging, so the mission gets its credit even when an item fails to land.
    if (luckType == LuckType::GoodThree) MissionManager::AddValue(MissionManager::MissionAction::LUCKY_GOODTHREE, 1);
    // A find that cannot be staged must not hold up the run: the player packs what did land.
    try {
        // The first item that throws ends the loop: those before it stay staged, and those after
        // it are not tried.
        for (const MergeItemToInstantiate& item : mergeItemsToInstantiate)
            BackpackUI::Instance->InstantiateToStagingArea(item);
    } catch (const std::exception& error) {
        // The luck, the count and the item names go into the report, since the exception's text
        // alone would not tell which roll failed.
        Analytics& reports = Device::Get<Analytics>();
        reports.SetCustomKey("luckType", std::string(NameOf(luckType)));
        reports.SetCustomKey("mergeItemsToInstantiate_Count",
                             static_cast<std::int64_t>(mergeItemsToInstantiate.size()));
        reports.SetCustomKey("mergeItemsToInstantiate_Content",
                             Helpers::PrintCollection(&mergeItemsToInstantiate, [](const MergeItemToInstantiate& item) {
                                 // A missing template may be the very cause of the error, so it is
                                 // checked here to keep the report from failing on it too.
                                 return item.mergeItemTemplate ? item.mergeItemTemplate->Name()
                                                               : std::string("MergeItemPrefab is NULL");
                             }));
        reports.RecordError(fmt::format("ExpeditionScavengeEventUI::InitializeMergePhase | Error: {}", error.what()));
    }
}

// Tweens the overlay's size from whatever it is when the tween reads it. The target's x is 0, as
// in CloseBackpack, so only the height differs between open and closed.
Tween ExpeditionScavengeEventUI::DOOverlayHeight(float height, float duration) const {
    RectLayout& overlay = dayEventControl->GetDayLogManager().GetLogOverlay();
    return Tween::To<Vec2>(
        this, [&overlay] { return overlay.SizeDelta(); }, [&overlay](Vec2 size) { overlay.SetSizeDelta(size); },
        Vec2(0, height), duration);
}

// Ends the flow: sells what is still staged, puts the screen back, and writes the luck's entry.
// OnFlowEnded is raised only after the entry's sequence.
void ExpeditionScavengeEventUI::Confirm() {
    if (confirmButton) confirmButton->Object().SetActive(false);
    SetUpLeavingButton();
    Sequence confirm = Sequence::Create(this);
    confirm.OnStart([] { EventSystemSingleton::DisableInput(); });
    int forSale = 0;
    for (const Ref<MergeItem>& item : BackpackUI::Instance->GetStagingAreaItems()) {
        // Items locked behind an ad do not count as sales. With three staged, one of them locked,
        // two are for sale; with only the locked one, the sale and its wait are skipped.
        if (item && !item->LockedByAD) ++forSale;
    }
    if (forSale == 0) {
        // Locked items still have to go, even though nothing is sold.
        BackpackUI::Instance->DestroyAllFromStagingArea();
    } else {
        confirm.AppendCallback([this] { SellStagedItems(); });
        confirm.AppendInterval(saleSeconds);
    }

    DayStageLogLuck luck;
    // A GoodTwo roll reads the key log_scavenge_success_GoodTwo; unlike the luck names in
    // LuckDisplay, the case is kept.
    luck.description = Localization::Get(Constants::LOCALIZATION_TABLE_DIALOGUES,
                                         fmt::format("log_scavenge_success_{}", NameOf(luckType)));
    luck.day = currentDay;
    luck.dayStage = dayStage;
    luck.luckType = luckType;

    // Follows the sale, whose callback still needs the staged items and their positions.
    confirm.Append(BackpackUI::Instance->DOHideStagingArea());
    confirm.AppendCallback([this] { CloseBackpack(); });
    // Tab, camera and advance button return together, each over its own duration.
    confirm.Join(logTabController->DOResetTabToDefaultPosition(tabReturnSeconds).SetEase(Ease::InOutSine));
    if (PlayerCamera::Instance) {
        confirm.Join(Tween::MoveY(PlayerCamera::Instance->Object(), 0, tabReturnSeconds).SetEase(Ease::InOutSine));
    }
    confirm.Join(casinoButtonsController->DOShowAdvanceCasinoButton(advanceShowSeconds));
    // The log was hidden by InitializeOpenPhase and must be visible before the new entry animates
    // into it.
    confirm.AppendCallback([this] { dayEventControl->GetDayLogManager().ShowLog(); });
    confirm.AppendInterval(luckLogDelay);
    confirm.Append(dayEventControl->GetDayLogManager().DONewLog(luck));
    // Input is back before OnFlowEnded runs, so a handler that disables it again has the last
    // word. The object is switched off after the handler.
    confirm.OnComplete([this] {
        EventSystemSingleton::EnableInput();
        if (OnFlowEnded) OnFlowEnded();
        Object().SetActive(false);
    });
}

// Raises one sale per item with its price and position, then clears the area. Clearing comes last
// because the loop reads the items.
void ExpeditionScavengeEventUI::SellStagedItems() const {
    for (const Ref<MergeItem>& item : BackpackUI::Instance->GetStagingAreaItems()) {
        // Passes over the same items as the count in Confirm; the two conditions must stay in
        // step, or the sale's wait would not match what is sold.
        if (!item || item->LockedByAD) continue;
        OnSellItem.Raise(item->GetSellPrice(), item->Object().Position(), saleSpawnRadius);
    }
    BackpackUI::Instance->DestroyAllFromStagingArea();
}

void ExpeditionScavengeEventUI::CloseBackpack() const {
    IDayLog& log = dayEventControl->GetDayLogManager();
    log.HideOverlay();
    // Undoes the height set by the merge phase, at once and after the overlay is hidden, so the
    // jump is not seen.
    log.GetLogOverlay().SetSizeDelta({0, log.LogOverlayDefaultHeight()});
    BackpackUI::Instance->Close();
    BackpackUI::Instance->Deactivate();
}

// Turns the leaving button back into the explore button: the dots stop, and the new caption is set
// before the button is released to show it.
void ExpeditionScavengeEventUI::Complete() {
    casinoButtonsController->AdvanceDotsTextAnimator().StopAnimating();
    PressableButton& advance = casinoButtonsController->AdvancePressableButton();
    advance.SetUnpressedText(CasinoButtonStaticConfig::EXPLORE_STRING);
    advance.Unpress();
}

}  // namespace rm
