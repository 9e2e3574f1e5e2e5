#pragma once

#include "combat/damage/killable_object.h"
#include "foundation/min_max_range.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class Collider;
class CombatText;
class EnemyAnimation;

/// The part of a boss that hits land on. It is invincible from the moment it is switched on until the scene makes
/// it alive as the boss arrives. A hit goes as it does on an enemy: the strategy's outcome, a number over the boss,
/// the health lowered, and at 0 the kill, which the boss's own death sequence follows from its health component.
class BossKillable final : public KillableObject {
public:
    /// Its hit flash.
    Ref<EnemyAnimation> anim;
    /// Off once dead, so that nothing aims at it any more.
    Ref<Collider> coll;
    /// Where its hits' numbers come from; none shows none.
    Ref<ObjectPoolBehaviourChannel<CombatText>> combatTextPoolChannel;
    Vec3 combatTextOffset{0};
    MinMaxRange combatTextMinMaxX;
    MinMaxRange combatTextMinMaxY;

    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override;
    void Kill(Vec3 collisionPoint, Vec3 hitDirection) override;
    void SetDead() override;
    void PlayDamageAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;

private:
    void OnEnabled() override;
    void ShowHitOutcome(const DamageOutcome& outcome) const override;
};

}  // namespace rm
