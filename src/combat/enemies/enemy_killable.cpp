/*
 * Runs an enemy's life from one enabling to the next, with its health, its borrowed health bar and
 * its coin. A hit that passes `Damage` goes through `TakeHit`, which ends in `PlayDamageAnimation`
 * or `Kill`. `Kill` marks the enemy dead first, then drops the coin, plays the death, tells the
 * killer and raises `OnEnemyKilled`.
 */
#include "combat/enemies/enemy_killable.h"

#include <utility>

#include "combat/damage/health_component.h"
#include "combat/enemies/coin_drop_controller.h"
#include "combat/enemies/enemy_animation.h"
#include "combat/pickups/pick_up_coin.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"
#include "runui/hud/combat_text.h"
#include "runui/hud/simple_health_bar.h"

namespace rm {

void EnemyKillable::OnEnabled() {
    Initialize(State::ALIVE);
    if (coll) coll->SetEnabled(true);
    canTakeExtraDamage = true;
    if (healthComponent) {
        // Rounded to a whole number: a variable of 1.2, a base of 12 and a multiplier of 1 make
        // 14.4, so 14.
        const float health = static_cast<float>(
            RoundToInt(enemyMaxHealthMultiplierVariable->Value() *
                       static_cast<float>(currentStageSO->Value()->StageEnemyBaseHealth()) * healthMultiplier));
        healthComponent->Initialize(health, health);
    }
    // Comes after the health is set, so that the bar opens on the new values.
    if (healthBarAlwaysVisible) TryEnableHealthBar();
}

void EnemyKillable::OnDisabled() {
    ReleaseHealthBarIfPossible();
}

void EnemyKillable::Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                           const IDamageStrategy& damageStrategy) {
    // A hit turned away here does not replace the remembered source.
    if (GetState() == State::DEAD || IsDamageBlockedFrom(source.EntityType(), source.DamageType())) return;
    TakeHit(collisionPoint, hitDirection, source, damageStrategy);
}

void EnemyKillable::ShowHitOutcome(const DamageOutcome& outcome) const {
    CombatText::ShowHit(combatTextPoolChannel, Object().Position(), combatTextOffset, outcome, combatTextMinMaxX,
                        combatTextMinMaxY);
}

void EnemyKillable::PlayDamageAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    TryEnableHealthBar();
    const Ref<IDamageResponsible>& source = DamageResponsible();
    if (anim)
        anim->PlayDamageAnimation(source ? source->EntityType() : nullptr, source ? source->DamageType() : nullptr);
}

void EnemyKillable::PlayKillAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    const Ref<IDamageResponsible>& source = DamageResponsible();
    if (anim)
        anim->PlayDeathAnimation(source ? source->EntityType() : nullptr, source ? source->DamageType() : nullptr);
}

void EnemyKillable::Kill(Vec3 collisionPoint, Vec3 hitDirection) {
    SetDead();
    TryDropCoin();
    PlayKillAnimation(collisionPoint, hitDirection);
    if (const Ref<IDamageResponsible> killer = DamageResponsible()) killer->OnKilledTarget(*this);
    OnEnemyKilled.Raise(Ref<KillableObject>(this));
}

void EnemyKillable::SetDead() {
    // Must come before the base `SetDead`: `TryReleaseToPool` does nothing once the state is DEAD,
    // which also keeps a second `SetDead` from releasing the enemy again.
    if (releaseToPoolWhenDead) TryReleaseToPool();
    if (disableWhenDead) Object().SetActive(false);
    KillableObject::SetDead();
    if (coll) coll->SetEnabled(false);
    ReleaseHealthBarIfPossible();
}

void EnemyKillable::TryReleaseToPool() {
    if (!enemyChannel || GetState() == State::DEAD) return;
    enemyChannel->Pool()->Release(*this);
}

void EnemyKillable::TryEnableHealthBar() {
    if (!healthBarPoolChannel || !healthBarPoolChannel->Pool()) return;
    // Borrowed once and kept; later hits only update its value.
    if (!simpleHealthBar) {
        simpleHealthBar = healthBarPoolChannel->Pool()->Get();
        simpleHealthBar->FollowTarget(&Object(), healthBarOffset);
    }
    const float max = MaxHealth();
    // With 30 of 120 left the bar shows 0.25. A missing health component gives a maximum of 0, so
    // it is never read here.
    simpleHealthBar->SetValue(max > 0 ? healthComponent->Current() / max : 0);
}

void EnemyKillable::ReleaseHealthBarIfPossible() {
    // The field is emptied before the release, so when both `SetDead` and `OnDisabled` come here,
    // the bar goes back only once.
    const Ref<SimpleHealthBar> bar = std::exchange(simpleHealthBar, nullptr);
    if (bar && healthBarPoolChannel && healthBarPoolChannel->Pool()) healthBarPoolChannel->Pool()->Release(*bar);
}

void EnemyKillable::TryDropCoin() const {
    if (!CoinDropController::CanDropCoin() || !coinPickUpChannel) return;
    // The roll is made only past the sure coins: with a chance of 0.3, a draw of 0.5 drops
    // nothing.
    if (!CoinDropController::GuaranteeCoinDrop() && Random::Float(0, 1) > coinDropChance) return;
    const Ref<PickUp> pickUp = coinPickUpChannel->Pool()->Get();
    const auto coin = dynamic_cast<PickUpCoin*>(pickUp.Get());
    if (!coin) {
        // A stray kind in the coin pool goes back unseen rather than lie wherever it was made.
        coinPickUpChannel->Pool()->Release(*pickUp);
        return;
    }
    coin->poolChannel = coinPickUpChannel;
    coin->Object().SetPosition(Object().Position());
    // Counted only once a coin is placed, so failed rolls and stray kinds do not use up the
    // battle's cap.
    ++CoinDropController::CoinsDroppedThisBattle;
}

}  // namespace rm
