/*
 * Turns a card into a change of the player's local currency or energy, with or without the header
 * animation. Both Credit methods switch on the card's type: currencies become an Add record passed
 * to the currency info, energy goes through RechargeEnergy, and the other types fall through
 * untouched. The plain record is built from the flying one, so both share the code and amount.
 */
#include "ui/rewards/roll_credit.h"

#include <algorithm>
#include <cctype>

#include "profile/player_information.h"
#include "ui/header/header_controller.h"

namespace rm {

std::string RollCredit::CurrencyCodeOf(const std::string& itemId) {
    // Without an underscore rfind gives npos, and adding 1 wraps it to 0, so the whole id is used:
    // "gems" becomes "GEMS".
    std::string code = itemId.substr(itemId.rfind('_') + 1);
    // Taken as unsigned char because toupper is undefined for negative values other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

PlayerCurrencyInfo::Add RollCredit::FlyingAdd(std::string currencyCode, int amount, Vec2 from, float headerSeconds) {
    return {.currencyCode = std::move(currencyCode),
            .amount = amount,
            .animationSource = PlayerCurrencyInfo::Add::AnimationSource::FROM_CUSTOM_POSITION,
            .animationStartPosition = from,
            .animationHeaderVisibleSeconds = headerSeconds,
            .animationHeaderShowType = static_cast<int>(HeaderController::ShowType::OFFSCREEN_SLIDE_DOWN),
            .animationHeaderHideType = static_cast<int>(HeaderController::HideType::OFFSCREEN_SLIDE_UP)};
}

// Works on its own copy, so the caller's record keeps its flight. Only the source and start
// position are reset; the header fields stay as given.
PlayerCurrencyInfo::Add RollCredit::PlainAdd(PlayerCurrencyInfo::Add add) {
    add.animationSource = PlayerCurrencyInfo::Add::AnimationSource::NONE;
    add.animationStartPosition = {};
    return add;
}

void RollCredit::Credit(const RollDisplay& card, Vec2 from, float headerSeconds) {
    switch (card.itemType) {
        case DisplayType::ENERGY: RechargeEnergy(card.amount, true, headerSeconds); break;
        case DisplayType::VIRTUAL_CURRENCY:
            PlayerInformation::currencyInfo.AddValue(
                FlyingAdd(CurrencyCodeOf(card.itemID), card.amount, from, headerSeconds));
            break;
        case DisplayType::ITEM:
        case DisplayType::MODIFIER: break;
    }
}

void RollCredit::CreditWithoutAnimation(const RollDisplay& card) {
    switch (card.itemType) {
        case DisplayType::ENERGY: RechargeEnergy(card.amount, false, 0); break;
        case DisplayType::VIRTUAL_CURRENCY:
            PlayerInformation::currencyInfo.AddValue(
                PlainAdd(FlyingAdd(CurrencyCodeOf(card.itemID), card.amount, {}, 0)));
            // The zero position and time passed above are only fillers, as this record has no
            // flight.
            break;
        case DisplayType::ITEM:
        case DisplayType::MODIFIER: break;
    }
}

void RollCredit::RechargeEnergy(int amount, bool animate, float headerSeconds) {
    // Energy info may be absent, in which case the recharge does nothing.
    if (!PlayerInformation::energyInfo) return;
    PlayerInformation::energyInfo->RechargeEnergy(
        {.amount = amount, .animate = animate, .animationHeaderVisibleSeconds = headerSeconds}, false, true);
}

}  // namespace rm
