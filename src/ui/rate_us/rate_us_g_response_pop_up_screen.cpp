/*
 * Reports the rating and paints the stars before the base class shows the pop-up, then starts the
 * store review on request. The queue action is completed on destruction.
 */
#include "ui/rate_us/rate_us_g_response_pop_up_screen.h"

#include <algorithm>
#include <cstdint>

#include "engine/canvas/image.h"
#include "engine/device/analytics.h"
#include "engine/device/device.h"
#include "foundation/helpers.h"
#include "foundation/scene_helpers/temporary_routine_runner.h"
#include "foundation/sequential_action_executor.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void RateUsGResponsePopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    Device::Get<Analytics>().LogEvent("app_review", {{"review_stars", std::int64_t{infoParams.stars}}});
    // Negative ratings become 0 before the conversion to an unsigned size, where -1 would turn
    // into a huge count. The number of renderers caps the rest: 7 stars on 5 renderers fill 5.
    const auto filled = std::min<std::size_t>(std::max(infoParams.stars, 0), starRenderers.size());
    for (std::size_t star = 0; star < filled; ++star) {
        if (starRenderers[star]) starRenderers[star]->sprite = starSpriteFilled;
    }
    PopUpScreen::OnShow(parameter);
}

void RateUsGResponsePopUpScreen::StartReviewFlow() {
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    // Run by the temporary runner, as this pop-up has just been asked to close.
    TemporaryRoutineRunner::RunRoutine(Helpers::ReviewFlow(nullptr));
}

void RateUsGResponsePopUpScreen::OnWillDestroy(Completion completion) {
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
