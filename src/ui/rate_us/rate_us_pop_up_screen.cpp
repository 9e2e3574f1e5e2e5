/*
 * Records that the player has answered, whether by starting the review or by tapping the
 * background, and WasAsked reads that record back. Both paths write it before the pop-up begins to
 * close, and destruction completes the queue action if an id was given.
 */
#include "ui/rate_us/rate_us_pop_up_screen.h"

#include "engine/anim/animator.h"
#include "foundation/helpers.h"
#include "foundation/scene_helpers/temporary_routine_runner.h"
#include "foundation/sequential_action_executor.h"
#include "platform/preferences.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void RateUsPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    PopUpScreen::OnShow(parameter);
}

void RateUsPopUpScreen::OnShowAnimationEnded() {
    PopUpScreen::OnShowAnimationEnded();
    // The animator starts only once the base class has finished the show animation.
    if (animator) animator->SetEnabled(true);
}

bool RateUsPopUpScreen::WasAsked() {
    return Preferences::GetInt(PREFS_KEY) == 1;
}

void RateUsPopUpScreen::Remember() {
    Preferences::SetInt(PREFS_KEY, 1);
    // Saved at once, so that the answer does not wait for some later save.
    Preferences::Save();
}

void RateUsPopUpScreen::StartReviewFlow() {
    Remember();
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    // The review outlives this pop-up, which is gone by the time the store answers.
    TemporaryRoutineRunner::RunRoutine(Helpers::ReviewFlow(nullptr));
}

void RateUsPopUpScreen::OnTouchBackground() {
    Remember();
    PopUpScreen::OnTouchBackground();
}

void RateUsPopUpScreen::OnWillDestroy(Completion completion) {
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
