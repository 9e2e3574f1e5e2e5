/*
 * Turns each kill announced on the shared kill event into one more on the run counter, when there
 * is one, and one step of the kill mission.
 */
#include "combat/enemies/enemy_manager.h"

#include "combat/enemies/enemy_killable.h"
#include "profile/mission_manager.h"

namespace rm {

void EnemyManager::OnCreated() {
    instance = this;
    EnemyKillable::OnEnemyKilled.Add(this, &EnemyManager::OnEnemyKilled);
}

void EnemyManager::OnEnemyKilled(const Ref<KillableObject>& /*enemy*/) {
    if (killCount) killCount->SetValue(killCount->Value() + 1);
    MissionManager::AddValue(ServerResponseModel::MissionAction::KILL_MOBS, 1);
}

}  // namespace rm
