/*
 * Passes a battle's orders on to the quick run, the road and the animation found on the hero's own
 * object, all three of which must be there before the first call.
 */
#include "combat/player/player_battle_hero.h"

#include "combat/player/player_animation.h"
#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_quick_run.h"

namespace rm {

void PlayerBattleHero::OnCreated() {
    quickRun = Object().Find<PlayerQuickRun>();
    road = Object().Find<PlayerEnvironmentSimulator>();
    animation = Object().Find<PlayerAnimation>();
}

void PlayerBattleHero::StartRunning(float timeScale) {
    quickRun->StartRunning(timeScale);
}

void PlayerBattleHero::StopRunning() {
    quickRun->StopRunning();
}

void PlayerBattleHero::SetModulesScrolling(bool scrolling) {
    if (scrolling) {
        road->ResetStageModuleSpeed();
    } else {
        // Resuming resets the speed, since multiplying a speed of zero could never bring it back.
        road->MultiplyStageModuleSpeed(0);
    }
}

void PlayerBattleHero::Idle() {
    animation->Idle();
}

void PlayerBattleHero::Walking() {
    animation->Walking();
}

}  // namespace rm
