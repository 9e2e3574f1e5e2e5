/*
 * Keeps the rating handed over on opening, sends it with the typed answer, and lets the waiting
 * queue action finish on destruction. OnShow has to run before SendFeedback, which reads the stars
 * kept there.
 */
#include "ui/rate_us/rate_us_b_response_pop_up_screen.h"

#include <cstdint>

#include "engine/canvas/text_input.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "foundation/sequential_action_executor.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void RateUsBResponsePopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    stars = infoParams.stars;
    PopUpScreen::OnShow(parameter);
}

void RateUsBResponsePopUpScreen::SendFeedback() {
    // Without an input field the rating is still reported, with an empty answer.
    Device::Get<Analytics>().LogEvent(
        "app_review",
        {{"review_stars", std::int64_t{stars}}, {"review_feedback", inputField ? inputField->Value() : std::string()}});
    if (popUpChannelSO) popUpChannelSO->RequestPop();
}

void RateUsBResponsePopUpScreen::OnWillDestroy(Completion completion) {
    // An empty id means that no queued action waits for this pop-up.
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
