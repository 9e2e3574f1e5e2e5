/*
 * Shows the amount it was given and, on the first confirm, pops itself and runs the caller's
 * action, which does the crediting. Closing completes the queue entry named in the parameters.
 */
#include "ui/offline_earnings/offline_earnings_double_up_confirm_pop_up_screen.h"

#include <utility>

#include "engine/text/text.h"
#include "engine/texts/number_format.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/sequential_action_executor.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void OfflineEarningsDoubleUpConfirmPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    if (amountRecievedText) {
        amountRecievedText->SetText(FormatNumber(infoParams.value, "N0") +
                                    TextMapping::GetTextMappingByCode(TextMapping::Code::SC).textRepresentation);
    }
    PopUpScreen::OnShow(parameter);
}

void OfflineEarningsDoubleUpConfirmPopUpScreen::OnClickConfirm() {
    // Repeat taps end here; without this each would request another pop and credit the amount
    // again.
    if (std::exchange(confirmed, true)) return;
    // Copied before the pop, so the call does not rest on this screen still existing.
    const std::function<void()> result = infoParams.OnResult;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    if (result) result();
}

void OfflineEarningsDoubleUpConfirmPopUpScreen::OnWillDestroy(Completion completion) {
    // An empty id means that no queue entry waits.
    if (!infoParams.manualCompletionID.empty()) SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
    PopUpScreen::OnWillDestroy(std::move(completion));
}

}  // namespace rm
