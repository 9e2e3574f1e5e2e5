/*
 * Pays the amount its factory set into the receiver's in-game currency.
 */
#include "combat/projectiles/projectile_currency.h"

#include "combat/player/player_buff_processor.h"

namespace rm {

void ProjectileCurrency::HandOut(PlayerBuffProcessor& receiver) const {
    receiver.AddInGameCurrency(currencyToAdd);
}

}  // namespace rm
