#pragma once

#include "combat/damage/killable_object.h"
#include "engine/core/event.h"
#include "foundation/min_max_range.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class Body;
class Collider;
class CombatText;
class EnemyAnimation;
class FloatVariable;
class PickUp;
class SimpleHealthBar;
namespace CustomVariables {
class StageSOVariable;
}

/// An enemy of a battle: it takes its health from the stage, drops its loot and returns to its pool when killed.
///
/// Every enable (a spawn, or a reuse from the pool) makes it alive at full health. A kill, in this order: back to its
/// pool or switched off, dead, a coin perhaps, the death visuals, the killer told, and everyone told. With a pool of
/// floating texts, every hit that gets past the block list shows its number over the enemy, or the dodge text. With
/// a pool of health bars, a bar follows the enemy from its first hit (or from its spawn, when always visible) until it
/// dies or is switched off.
class EnemyKillable : public KillableObject {
public:
    /// At the end of every enemy kill, with the enemy. The battle, the hero's life steal and the kill counter listen.
    static inline Event<const Ref<KillableObject>&> OnEnemyKilled;

    Ref<EnemyAnimation> anim;
    /// On while alive.
    Ref<Collider> coll;
    /// Where the spawners place it.
    Ref<Body> rb;
    /// From 0 to 1: the chance of a coin once the battle's sure coins are gone.
    float coinDropChance = 0;
    /// No coins without it.
    Ref<ObjectPoolBehaviourChannel<PickUp>> coinPickUpChannel;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<FloatVariable> enemyMaxHealthMultiplierVariable;
    /// Switch the enemy off when it dies: for enemies made from a template, which have no pool to go back to.
    bool disableWhenDead = false;
    bool releaseToPoolWhenDead = true;
    /// The pool it belongs to, or none.
    Ref<ObjectPoolBehaviourChannel<EnemyKillable>> enemyChannel;
    /// Where its hits' numbers come from; none shows none.
    Ref<ObjectPoolBehaviourChannel<CombatText>> combatTextPoolChannel;
    /// Where a number starts, from the enemy's feet, and how far it may hop from there.
    Vec3 combatTextOffset{0};
    MinMaxRange combatTextMinMaxX;
    MinMaxRange combatTextMinMaxY;

    const Ref<Body>& Rigidbody() const { return rb; }

    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override;
    void PlayDamageAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;
    void PlayKillAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;
    void Kill(Vec3 collisionPoint, Vec3 hitDirection) override;
    void SetDead() override;
    /// Back to its pool, unless it has none or is dead already.
    void TryReleaseToPool();
    /// Borrows a bar when it has none yet, and fills it to the health left. Nothing without a pool of bars.
    void TryEnableHealthBar();
    void ReleaseHealthBarIfPossible();
    const Ref<SimpleHealthBar>& HealthBar() const { return simpleHealthBar; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void TryDropCoin() const;
    void ShowHitOutcome(const DamageOutcome& outcome) const override;

    Ref<SimpleHealthBar> simpleHealthBar;
};

/// The wave boss's killable; the boss's walk knows it by this kind.
class BossEnemyKillable final : public EnemyKillable {};

}  // namespace rm
