/*
 * Starting publishes the new boss through the static `BossFight::boss`, and `StartBossFight` later
 * reads it from there, so the configuration must be applied before the start, and the start must
 * come before the fight.
 */
#include "run/events/boss_system.h"

#include "combat/player/player_movement.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "foundation/channels/variables.h"
#include "run/boss/boss.h"
#include "run/boss/boss_fight.h"
#include "run/events/battle_system.h"

namespace rm {

void BossSystem::ApplyConfig(Ref<StageSystemConfig> config) {
    KeepOwnConfig(configBoss, config);
}

void BossSystem::StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) {
    const Vec3 waiting{0, topScreenHeightWorldUnit->Value() + bossWaitingAboveTop, 0};
    Boss& boss = Instantiate<Boss>(configBoss->BossTemplate(), nullptr, waiting);
    if (PlayerMovement::Instance) boss.Target = &PlayerMovement::Instance->Object();
    boss.SetStageConfigValues(configBoss->StageBossBaseDamage(), configBoss->StageBossBaseHealth(),
                              configBoss->Reward());
    // The boss and the battle flag are set before the base start, so whatever that call sets off
    // already finds both in place.
    BossFight::boss = &boss;
    BattleSystem::IsBattleHappening = true;
    StageSystem::StartSystem(dayStage, currentDay, isLastSystem);
}

void BossSystem::EndSystem() {
    BattleSystem::IsBattleHappening = false;
    StageSystem::EndSystem();
}

void BossSystem::StartBossFight() const {
    BossFight::boss->EnterArena();
}

}  // namespace rm
