/*
 * Heals the receiver by the factory's share: 0.25 means a quarter.
 */
#include "combat/projectiles/projectile_heal.h"

#include "combat/player/player_buff_processor.h"

namespace rm {

void ProjectileHeal::HandOut(PlayerBuffProcessor& receiver) const {
    receiver.HealPercentage(healAmountPercent);
}

}  // namespace rm
