#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/i_damage_responsible.h"
#include "combat/projectiles/projectile.h"

namespace rm {

class KillableObject;

/// A projectile that is a damage source of its own: it carries the values its skill had at the launch, so later
/// changes of the skill do not reach it, and hits with the one strategy that all projectiles share.
class DamagingProjectile : public Projectile, public IDamageResponsible {
public:
    DamageSourceValues values;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }

protected:
    static inline const DefaultDamageStrategy damageStrategy;

    void Hit(KillableObject& target, Vec3 collisionPoint, Vec3 hitDirection);
};

}  // namespace rm
