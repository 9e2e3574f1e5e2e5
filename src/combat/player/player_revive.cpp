/*
 * Runs a revival as two routines. Revival makes the hero alive and then invincible, waits if an ad
 * was shown, restores the pace, starts Invincibility and strikes. Invincibility lasts as long as
 * the blink and ends by setting him alive again, which takes the invincible state off.
 */
#include "combat/player/player_revive.h"

#include "combat/enemies/enemy_killable.h"
#include "combat/player/player.h"
#include "combat/player/player_animation.h"
#include "engine/routine/wait.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "profile/player_information.h"
#include "stats/stat_container_so.h"

namespace rm {

PlayerRevive::PlayerRevive() {
    // The blast reaches every enemy, whatever guards it.
    values.ignoreInvincibility = true;
    values.ignoreShield = true;
    values.killerName = "Revive";
}

void PlayerRevive::Revive(bool byAd) {
    StartRoutine(Revival(byAd));
}

void PlayerRevive::OnCompleteInvincibleAnimation() const {
    // Killed again while blinking: the end of the blink must not stand him up at no health.
    if (!player || static_cast<const KillableObject&>(*player).GetState() == KillableObject::State::DEAD) return;
    player->SetAlive();
    if (OnPlayerRevived) OnPlayerRevived->Raise();
}

std::vector<Ref<EnemyKillable>> PlayerRevive::FindEnemyKillableInScene(std::string_view scene) {
    const Ref<Scene> found = Scenes::Find(scene);
    std::vector<Ref<EnemyKillable>> enemies;
    if (!found) return enemies;
    for (const Ref<EnemyKillable>& enemy : Scenes::FindAll<EnemyKillable>()) {
        // The search covers more than one scene, so an enemy is kept only when its own scene is
        // the very object found by name.
        if (&enemy->Object().OwnScene() == found.Get()) enemies.push_back(enemy);
    }
    return enemies;
}

Routine PlayerRevive::Revival(bool byAd) {
    player->SetAlive();
    player->SetInvincible();
    // A wait in game time would not end while the time scale is zero.
    if (byAd) co_await RealSeconds(afterAdSeconds);
    const float speedUp = PlayerInformation::battleSpeedUpState.multiplier;
    // A multiplier of 2 gives scale 2; zero or less falls back to 1, as a scale of 0 would keep
    // the game frozen.
    Time::SetScale(speedUp > 0 ? speedUp : 1);
    if (OnPlayerWillRevive) OnPlayerWillRevive->Raise();
    // Started but not awaited, so the blast does not wait for the blink to end.
    StartRoutine(Invincibility());
    Blast();
}

Routine PlayerRevive::Invincibility() const {
    // The hero's blink; its end ends the invincibility.
    if (playerAnimation) {
        co_await playerAnimation->AnimateInvincible(invincibleSeconds);
    } else {
        co_await Seconds(invincibleSeconds);
    }
    OnCompleteInvincibleAnimation();
}

void PlayerRevive::Blast() {
    // Attack is read at the moment of the blast: 50 attack with a multiplier of 3 gives 150 damage
    // to each enemy.
    values.damage = playerStatContainer->GetStatByType(attackStatType).CurrentValue() * playerDamageMultiplier;
    for (const Ref<EnemyKillable>& enemy : FindEnemyKillableInScene(enemiesScene)) {
        if (enemy) enemy->Damage(Vec3(0), Vec3(0), *this, damageStrategy);
    }
}

}  // namespace rm
