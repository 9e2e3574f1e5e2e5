/*
 * Works out how many gems cover the coins missing for a price and puts that number on the button.
 * OnShow stores the price first, then computes from it, and only then lets the base class show the
 * pop-up.
 */
#include "meta/shop/not_enough_soft_currency_pop_up_screen.h"

#include <fmt/format.h>
#include <cmath>
#include <stdexcept>

#include "backend/title_information.h"
#include "foundation/localization/text_mapping.h"
#include "foundation/widgets/custom_button.h"
#include "profile/player_information.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

void NotEnoughSoftCurrencyPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* given = std::any_cast<InfoParams>(&parameter)) infoParams = *given;
    Initialize();
    PopUpScreen::OnShow(parameter);
}

void NotEnoughSoftCurrencyPopUpScreen::Initialize() {
    const auto& conversion = TitleInformation::GetConversionInfo();
    // Missing conversion data counts as a rate of 0, so it ends in the exception below before the
    // button is touched.
    const int ratio = conversion ? conversion->currency.softToHardExchangeRatio : 0;
    // A rate of 0 would ask for endless gems.
    if (ratio <= 0) throw std::invalid_argument("The title data has no coins-to-gems rate above 0");
    const int price = infoParams.softCurrencyPrice;
    const int coins = PlayerInformation::currencyInfo.GetCurrencyValue("SC");
    const int gems = PlayerInformation::currencyInfo.GetCurrencyValue("HC");
    softCurrencyNeeded = price - coins;
    // Rounding up covers the whole shortfall: 750 missing coins at a rate of 100 cost 8 gems,
    // where integer division would give 7.
    hardCurrencyNeeded = static_cast<int>(std::ceil(static_cast<double>(price - coins) / static_cast<double>(ratio)));
    button->SetDenyClick(gems < hardCurrencyNeeded);
    button->SetText(fmt::format("{}{}", hardCurrencyNeeded,
                                TextMapping::GetTextMappingByCode(TextMapping::Code::HC).textRepresentation));
}

void NotEnoughSoftCurrencyPopUpScreen::Buy() {
    if (popUpChannelSO) popUpChannelSO->RequestPush(pleaseWaitPopUpScreen);
}

}  // namespace rm
