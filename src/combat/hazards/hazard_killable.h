#pragma once

#include "combat/damage/killable_object.h"
#include "foundation/min_max_range.h"

namespace rm {

class Collider;
class CombatText;
class EnemyAnimation;
namespace CustomVariables {
class StageSOVariable;
}

/// The body of a hazard: it has health from the stage like an enemy, but shrugs off every hit, so a barrier stands
/// however hard the hero shoots at it. Its kill and its health bar are there for a hazard that may one day break.
class HazardKillable final : public KillableObject {
public:
    Ref<EnemyAnimation> anim;
    Ref<Collider> coll;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<ObjectPoolBehaviourChannel<CombatText>> combatTextPoolChannel;
    Vec3 combatTextOffset{0};
    MinMaxRange combatTextMinMaxX;
    MinMaxRange combatTextMinMaxY;
    // Authored, never read.
    Ref<EntityTypeSO> playerType;
    Ref<DamageTypeSO> collisionType;

    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override;
    void SetDead() override;
    void PlayDamageAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;
    void Kill(Vec3 collisionPoint, Vec3 hitDirection) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ReturnHealthBar();

    Ref<SimpleHealthBar> simpleHealthBar;
};

}  // namespace rm
