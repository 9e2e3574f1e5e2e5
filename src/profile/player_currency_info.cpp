/*
 * Holds the two balances in memory and announces each change together with the balance before it.
 * Gains and spends find their target through Balance, write the new amount and raise their event
 * last, so listeners already read the new balance.
 */
#include "profile/player_currency_info.h"

#include <limits>
#include <stdexcept>

#include "backend/records/mission_action.h"
#include "foundation/constants.h"
#include "foundation/number_abbreviation_formatter.h"
#include "items/amounts.h"
#include "profile/mission_manager.h"

namespace rm {

int PlayerCurrencyInfo::GetCurrencyValue(const std::string& currencyCode) const {
    if (currencyCode == Constants::SOFT_CURRENCY) return softCurrency;
    if (currencyCode == Constants::HARD_CURRENCY) return hardCurrency;
    throw std::out_of_range("Currency not found");
}

std::string PlayerCurrencyInfo::GetCurrencyValueString(const std::string& currencyCode) const {
    return NumberAbbreviationFormatter::Format(GetCurrencyValue(currencyCode));
}

int* PlayerCurrencyInfo::Balance(const std::string& currencyCode) {
    if (currencyCode.find(Constants::SOFT_CURRENCY) != std::string::npos) return &softCurrency;
    if (currencyCode.find(Constants::HARD_CURRENCY) != std::string::npos) return &hardCurrency;
    // Null makes both callers return before they change or raise anything.
    return nullptr;
}

void PlayerCurrencyInfo::AddValue(const Add& add) {
    int* balance = Balance(add.currencyCode);
    if (!balance) return;
    const int previous = *balance;
    *balance = AddAmounts(*balance, add.amount);
    OnAddCurrencyValue.Raise(previous, add);
}

void PlayerCurrencyInfo::SubtractValue(const Subtract& subtract) {
    int* balance = Balance(subtract.currencyCode);
    if (!balance) return;
    const int previous = *balance;
    // A spend is added as its negative: 30 off 100 is AddAmounts(100, -30), which gives 70. The
    // smallest int has no positive counterpart, so the largest int stands in for its negation.
    const int amount = subtract.amount;
    *balance =
        AddAmounts(*balance, amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount);
    // Comparing addresses reuses the match made above, so a code that merely contains "HC" counts
    // as well.
    if (balance == &hardCurrency) {
        MissionManager::AddValue(ServerResponseModel::MissionAction::SPEND_HARD_CURRENCY, subtract.amount);
    }
    OnSubtractCurrencyValue.Raise(previous, subtract);
}

}  // namespace rm
