#pragma once

#include "combat/damage/killable_object.h"

namespace rm {

class Collider;
class MissileAnimation;
class MissileMovement;

/// A falling missile as a target. It comes down invincible: shots pass it by, and only the hero's body running into
/// it sets it off. Once set off it is dead and unseen, and keeps falling until its pool takes it back below the
/// screen. It never shows a hit.
class Missile final : public KillableObject {
public:
    Ref<MissileAnimation> _anim;
    Ref<MissileMovement> _movement;
    Ref<Collider> _collider;
    Ref<EntityTypeSO> playerEntityType;
    Ref<DamageTypeSO> collisionDamageType;

    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override;

private:
    void OnEnabled() override;
};

}  // namespace rm
