/*
 * Puts a wait in front of the base step's start. `OnStartStep` only launches the routine, which
 * waits, lets `FindTarget` choose the target and then runs the base start, logging before and
 * after the wait.
 */
#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"

#include <fmt/format.h>

#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "engine/routine/wait.h"

namespace rm {

void TutorialStepComponentAfterSeconds::OnStartStep() {
    WriteBreadcrumb("WILL START COROUTINE");
    StartRoutine(CallAfterSeconds(this));
}

Routine TutorialStepComponentAfterSeconds::CallAfterSeconds(Ref<TutorialStepComponentAfterSeconds> step) {
    co_await Seconds(step->secondsToStart);
    step->WriteBreadcrumb("BASE.START STEP");
    step->FindTarget();
    // Qualified to reach the base version: a plain virtual call would begin the wait again,
    // endlessly.
    step->TutorialStepComponent::OnStartStep();
}

void TutorialStepComponentAfterSeconds::WriteBreadcrumb(const char* stage) const {
    Device::Get<Analytics>().LogLine(
        fmt::format("CallAfterSeconds for {} | Step Id: {} | tutorialStep is not null? {} | {}", tutorialId,
                    tutorialStepId, tutorialStep.has_value(), stage));
}

}  // namespace rm
