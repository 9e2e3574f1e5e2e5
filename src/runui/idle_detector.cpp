/*
 * Counts down game time to successive idle steps and announces each one through a static event.
 * Starting resets the count and enables the component, whose update runs the timer; a press of the
 * watched button or a direct stop ends the round and disables it.
 */
#include "runui/idle_detector.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/time/time.h"
#include "foundation/widgets/pressable_button.h"

namespace rm {
namespace {

const std::string handState = "Hand_Control_Pointing_NOBG";

}  // namespace

void IdleDetector::OnCreated() {
    if (!pressableButton) SetEnabled(false);
}

void IdleDetector::StartDetecting(PressableButton& button) {
    // Showing the same button again must not make one press stop the hint twice.
    button.onPressed.Remove(this);
    button.onPressed.Add(this, &IdleDetector::StopDetecting);
    pressableButton = &button;
    StartDetecting();
}

void IdleDetector::StartDetecting() {
    idleTimes = 0;
    idleTimer = setAsIdleAfterSeconds;
    SetEnabled(true);
}

void IdleDetector::StopDetecting() {
    if (pressableButton) {
        pressableButton->onPressed.Remove(this);
        pressableButton = nullptr;
    }
    if (handAnim && handAnim->Object().IsActiveSelf()) handAnim->Object().SetActive(false);
    OnBecameActive.Raise();
    Settings::showHandOnIdleStep = defaultShowHandOnIdleStep;
    Settings::showHeadTurningOnIdleStep = defaultShowHeadTurningOnIdleStep;
    Settings::showEmoteOnIdleStep = defaultShowEmoteOnIdleStep;
    SetEnabled(false);
}

void IdleDetector::OnUpdate() {
    // The timer keeps its remaining time while the button is down.
    if (pressableButton && pressableButton->IsPressed()) return;
    idleTimer -= Time::Delta();
    if (idleTimer <= 0) BecomeIdle();
}

void IdleDetector::BecomeIdle() {
    ++idleTimes;
    // Tested for equality, so the hand is switched on at one step of a round and a step of -1
    // never matches.
    if (idleTimes == Settings::showHandOnIdleStep && pressableButton && handAnim) {
        handAnim->Object().SetActive(true);
        handAnim->Play(handState);
    }
    OnBecameIdle.Raise(idleTimes);
    // With the default values the first step comes after 5 s, the second 8 s later, and the third
    // 10 s later, since 5 + 3 * 2 = 11 is capped.
    idleTimer =
        std::min(setAsIdleAfterSeconds + idleStepSecondsIncrease * static_cast<float>(idleTimes), idleTotalSecondsCap);
}

}  // namespace rm
