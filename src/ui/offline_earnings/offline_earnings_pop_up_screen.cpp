/*
 * Offers the earned amount and settles it in one of two ways. Continue pops the screen and credits
 * the plain amount; OnWatchedAdDoubleUp pops it and pushes a confirmation carrying the doubled
 * amount, the crediting action and the queue id. The flags collected and doubledUp let only the
 * first choice through, and doubledUp also tells OnWillDestroy to leave the queue id to the
 * confirmation.
 */
#include "ui/offline_earnings/offline_earnings_pop_up_screen.h"

#include <utility>

#include "engine/text/text.h"
#include "engine/texts/number_format.h"
#include "foundation/constants.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/sequential_action_executor.h"
#include "profile/player_information.h"
#include "ui/header/header_controller.h"
#include "ui/offline_earnings/offline_earnings_double_up_confirm_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {
namespace {

/// Where the coins fly in from, in world units.
constexpr Vec2 flyInStart{1, 1};

}  // namespace

void OfflineEarningsPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    if (amountText) {
        amountText->SetText(FormatNumber(infoParams.amountEarned, "N0") +
                            TextMapping::GetTextMappingByCode(TextMapping::Code::SC).textRepresentation);
    }
}

void OfflineEarningsPopUpScreen::Continue() {
    // A second tap finds collected already true and stops, so the amount is credited once.
    if (std::exchange(collected, true) || doubledUp) return;
    if (popUpChannelSO) popUpChannelSO->RequestPop();
    // The bool picks the private overload, which passes amountEarned on: 120 earned credits 120.
    Credit(false);
}

void OfflineEarningsPopUpScreen::OnWatchedAdDoubleUp() {
    if (collected || doubledUp) return;
    doubledUp = true;
    if (!popUpChannelSO) return;
    // Worked out before the pop and captured by value, so the action needs nothing of this screen.
    // 120 earned makes 240, and being an int it picks the static Credit, which adds it without
    // doubling again.
    const int doubled = 2 * infoParams.amountEarned;
    popUpChannelSO->RequestPop();
    if (offlineEarningsDoubleUpConfirmPopUpScreen) {
        popUpChannelSO->RequestPush(
            offlineEarningsDoubleUpConfirmPopUpScreen,
            OfflineEarningsDoubleUpConfirmPopUpScreen::InfoParams{.value = doubled,
                                                                  .OnResult = [doubled] { Credit(doubled); },
                                                                  .manualCompletionID = infoParams.manualCompletionID});
    }
}

void OfflineEarningsPopUpScreen::Credit(int amount) {
    if (!PlayerInformation::IsInitialized()) return;
    PlayerInformation::currencyInfo.AddValue(
        {.currencyCode = Constants::SOFT_CURRENCY,
         .amount = amount,
         .animationSource = PlayerCurrencyInfo::Add::AnimationSource::FROM_CUSTOM_POSITION,
         .animationStartPosition = flyInStart,
         .animationHeaderShowType = static_cast<int>(HeaderController::ShowType::OFFSCREEN_SLIDE_DOWN),
         .animationHeaderHideType = static_cast<int>(HeaderController::HideType::OFFSCREEN_SLIDE_UP)});
}

void OfflineEarningsPopUpScreen::OnWillDestroy(Completion completion) {
    PopUpScreen::OnWillDestroy(std::move(completion));
    // After a double-up the confirmation holds the id; completing it here would let the queue move
    // on too early.
    if (!doubledUp && !infoParams.manualCompletionID.empty()) {
        SequentialActionExecutor::ManualComplete(infoParams.manualCompletionID);
    }
}

}  // namespace rm
