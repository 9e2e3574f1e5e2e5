#pragma once

#include <string>

#include "engine/core/math.h"
#include "profile/player_currency_info.h"
#include "ui/rewards/roll_display.h"

namespace rm {

/// Mirrors a shown card's currency or energy into the client's profile, at the moment the player sees it: the back
/// end granted it already. Energy is never capped here, since what was granted is the player's even above the
/// maximum. Item and modifier cards change nothing, as their callers apply the item instances.
class RollCredit {
public:
    /// "resource_hc" is "HC": the last part of the item's id, in capitals.
    static std::string CurrencyCodeOf(const std::string& itemId);
    /// The header's counters fly in from `from`, a point on the interface, and the header stays for `headerSeconds`.
    static PlayerCurrencyInfo::Add FlyingAdd(std::string currencyCode, int amount, Vec2 from, float headerSeconds);
    /// The same gain, at once, with no flight.
    static PlayerCurrencyInfo::Add PlainAdd(PlayerCurrencyInfo::Add add);

    static void Credit(const RollDisplay& card, Vec2 from, float headerSeconds);
    static void CreditWithoutAnimation(const RollDisplay& card);
    /// The energy card's amount, animated on the header's counter, above the maximum too.
    static void RechargeEnergy(int amount, bool animate, float headerSeconds);
};

}  // namespace rm
