/*
 * Sums the enemy counts over a battle's waves; a wave without an enemy adds nothing.
 */
#include "run/events/stage_system_config_battle.h"

#include "combat/enemies/wave_enemy.h"

namespace rm {

int StageSystemConfigBattle::TotalEnemies() const {
    int total = 0;
    for (const Wave& wave : waves) {
        if (wave.enemy) total += wave.enemy->count;
    }
    return total;
}

}  // namespace rm
