/*
 * Runs the day screen's advance and action buttons: sliding them in and out, filling the advance
 * button while the hero explores, and playing the luck animation over a button. `OnCreated` fills
 * the shared captions and hands this object to the event panels as their controller. A proceed
 * event starts the fill and, if asked, the luck load; `DOCasinoButtonLuckAnimation` later resolves
 * that luck over the full button. Timings and colours for each luck come from `Luck`, which the
 * length queries also use.
 */
#include "runui/day_event_main_ui.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/stage_system.h"
#include "run/stage/stage_controller.h"
#include "runui/casino_button_static_config.h"
#include "runui/dots_text_animator.h"
#include "runui/expedition_outcome_event_ui.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "runui/idle_detector.h"
#include "runui/sleep_event_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

const std::string luckLoadState = "LuckLoad";
// Indexed by the value of `LuckType`, so the order here has to follow the enum: bad luck first,
// then the three wins from small to large.
const std::array<std::string, 4> luckStates{"ResolveBadLuck", "ResolveMinorWin", "ResolveMajorWin", "ResolveJackpot"};

void SetWin(const DayEventMainUI::LuckAnimation& luck, float& length, float& hangTime, Color& fillColor) {
    length = luck.length;
    hangTime = luck.hangTime;
    fillColor = luck.fillColor;
}

}  // namespace

void DayEventMainUI::OnCreated() {
    Instance = this;
    CasinoButtonStaticConfig::Fill(pressableButtonConfigGreen, pressableButtonConfigRed);
    // Heard for as long as the screen lives.
    StageController::OnProceedToExplore.Add(this, &DayEventMainUI::OnProceedToExplore);
    // The authored height is recorded at creation, for `DOResetTabToDefaultPosition` to return to
    // after the tab has been moved.
    tabDefaultPosY = tabRT->AnchoredPosition().y;
    if (expeditionScavengeEventUI) {
        expeditionScavengeEventUI->dayEventControl = this;
        expeditionScavengeEventUI->logTabController = this;
        expeditionScavengeEventUI->casinoButtonsController = this;
    }
    if (expeditionOutcomeEventUI) {
        expeditionOutcomeEventUI->dayEventControl = this;
        expeditionOutcomeEventUI->casinoButtonsController = this;
    }
    if (sleepEventUI) {
        sleepEventUI->dayEventControl = this;
        sleepEventUI->casinoButtonsController = this;
    }
}

void DayEventMainUI::OnStarted() {
    idleDetector->StartDetecting(*advancePressableButton);
    // These captions are read from the statics that `OnCreated` filled, and copied to the button
    // here; later changes to the statics do not reach it without another call.
    advancePressableButton->SetPressedText(CasinoButtonStaticConfig::EXPLORING_STRING);
    advancePressableButton->SetUnpressedText(CasinoButtonStaticConfig::EXPLORE_STRING);
}

void DayEventMainUI::OnProceedToExplore(Ref<StageSystem> nextEvent) {
    ProceedToExplore(nextEvent->advanceButtonLuckLoad, nextEvent->advanceButtonDotsAnimation);
}

void DayEventMainUI::ProceedToExplore(bool luckLoad, bool dotsAnimation) {
    PressableButton& advance = *advancePressableButton;
    // The reset waits for the fill to end, as resetting at once would cut it short. The flag is
    // captured by value because the callback runs after this method has returned.
    Tween::Fill(*advance.fillImage, 1, proceedFillSeconds).OnComplete([this, luckLoad] {
        // With the luck load the fill stays full for the luck that resolves over it.
        if (!luckLoad) advancePressableButton->ResetFillState();
    });
    advance.SetPressedText(CasinoButtonStaticConfig::EXPLORING_STRING);
    if (dotsAnimation) advanceDotsTextAnimator->Animate();
    if (luckLoad) PlayLuckLoadAnimation();
}

Tween DayEventMainUI::ShowButton(RectLayout& framer, PressableButton& button, float duration) {
    const Ref<PressableButton> shown = &button;
    // Input stays off while the button moves, so it cannot be pressed halfway. Idle detection
    // starts only on arrival, which keeps the slide itself from counting as the player's idle
    // time.
    return Tween::MoveAnchoredY(framer, shownButtonY, duration)
        .OnStart([] { EventSystemSingleton::DisableInput(); })
        .OnComplete([this, shown] {
            idleDetector->StartDetecting(*shown);
            EventSystemSingleton::EnableInput();
        });
}

Tween DayEventMainUI::DOShowAdvanceCasinoButton(float duration) {
    return ShowButton(*advanceFramer, *advancePressableButton, duration);
}

Tween DayEventMainUI::DOHideAdvanceCasinoButton(float duration) {
    return Tween::MoveAnchoredY(*advanceFramer, hiddenButtonY, duration);
}

Tween DayEventMainUI::DOShowActionCasinoButton(float duration) {
    return ShowButton(*actionPressableButtonFramer, *actionPressableButton, duration);
}

Tween DayEventMainUI::DOHideActionCasinoButton(float duration) {
    return Tween::MoveAnchoredY(*actionPressableButtonFramer, hiddenButtonY, duration);
}

void DayEventMainUI::HideActionCasinoButton() {
    // Jumps there at once, with no tween to wait for, and also sets the horizontal position to 0.
    actionPressableButtonFramer->SetAnchoredPosition({0, hiddenButtonY});
}

Tween DayEventMainUI::DOResetTabToDefaultPosition(float duration) {
    return Tween::MoveAnchoredY(*tabRT, tabDefaultPosY, duration);
}

// Called before either luck state is played, as both the canvas and the animator may be switched
// off. Each is checked on its own, so one that is already on is not set again.
void DayEventMainUI::EnableLuckAnimator() {
    if (!casinoButtonAnimatorCanvas->IsEnabled()) casinoButtonAnimatorCanvas->SetEnabled(true);
    if (!casinoButtonAnimator->IsEnabled()) casinoButtonAnimator->SetEnabled(true);
}

void DayEventMainUI::PlayLuckLoadAnimation() {
    EnableLuckAnimator();
    casinoButtonAnimator->Play(luckLoadState);
}

std::optional<DayEventMainUI::LuckAnimation> DayEventMainUI::Luck(LuckType luckType) const {
    switch (luckType) {
        case LuckType::BadOne:
            // Bad luck has no fill colour of its own: `ResolveLuck` empties the button and never
            // reads the colour.
            return LuckAnimation{.length = animationBadOneLength, .hangTime = animationBadOneHangTime};
        case LuckType::GoodOne:
            return LuckAnimation{animationGoodOneLength, animationGoodOneHangTime, animationGoodOneFillColor};
        case LuckType::GoodTwo:
            return LuckAnimation{animationGoodTwoLength, animationGoodTwoHangTime, animationGoodTwoFillColor};
        case LuckType::GoodThree:
            return LuckAnimation{animationGoodThreeLength, animationGoodThreeHangTime, animationGoodThreeFillColor};
    }
    // Reached only for a value outside the four cases. Callers take the empty result as unknown
    // luck and fall back to a fixed time or do nothing.
    return std::nullopt;
}

void DayEventMainUI::SetLuck(LuckType luckType, const LuckAnimation& luck) {
    switch (luckType) {
        case LuckType::BadOne:
            // The colour in `luck` is ignored here, since bad luck stores none; the wins below
            // take all three values.
            animationBadOneLength = luck.length;
            animationBadOneHangTime = luck.hangTime;
            return;
        case LuckType::GoodOne:
            return SetWin(luck, animationGoodOneLength, animationGoodOneHangTime, animationGoodOneFillColor);
        case LuckType::GoodTwo:
            return SetWin(luck, animationGoodTwoLength, animationGoodTwoHangTime, animationGoodTwoFillColor);
        case LuckType::GoodThree:
            return SetWin(luck, animationGoodThreeLength, animationGoodThreeHangTime, animationGoodThreeFillColor);
    }
}

void DayEventMainUI::ResolveLuck(PressableButton& pressableButton, LuckType luckType) {
    EnableLuckAnimator();
    const std::optional<LuckAnimation> luck = Luck(luckType);
    // Has to stay ahead of the array access below, which an unknown luck value could otherwise
    // index out of range.
    if (!luck) return;
    casinoButtonAnimator->Play(luckStates[static_cast<std::size_t>(luckType)]);
    if (luckType == LuckType::BadOne) {
        // Bad luck drops the fill at once. A win keeps it and tints it over half the animation: a
        // length of 2 seconds gives a tint of 1 second.
        pressableButton.fillImage->fillAmount = 0;
    } else {
        Tween::Tint(*pressableButton.fillImage, luck->fillColor, luck->length / 2);
    }
}

Sequence DayEventMainUI::DOCasinoButtonLuckAnimation(PressableButton& pressableButton, LuckType luckType) {
    const Ref<PressableButton> button = &pressableButton;
    Sequence resolution = Sequence::Create(this);
    // The luck resolves when the sequence reaches this step, not when it is built, so it can be
    // placed behind other steps. The wait after it is fixed at building time, so a `SetLuck` call
    // in between changes the tint but not the wait.
    resolution.AppendCallback([this, button, luckType] { ResolveLuck(*button, luckType); });
    const std::optional<LuckAnimation> luck = Luck(luckType);
    // Waits for the hang time and not the full length, so whatever follows in a larger sequence
    // can begin while the animation is still playing out.
    resolution.AppendInterval(luck ? luck->hangTime : unknownLuckSeconds);
    return resolution;
}

float DayEventMainUI::GetLuckAnimationLength(LuckType luckType) const {
    const std::optional<LuckAnimation> luck = Luck(luckType);
    return luck ? luck->length : unknownLuckSeconds;
}

float DayEventMainUI::GetLuckAnimationLengthHangTimeDiff(LuckType luckType) const {
    const std::optional<LuckAnimation> luck = Luck(luckType);
    // The part of the animation left after the sequence's wait: a length of 2 seconds with a hang
    // time of 1.25 leaves 0.75.
    return luck ? luck->length - luck->hangTime : unknownLuckSeconds;
}

}  // namespace rm
