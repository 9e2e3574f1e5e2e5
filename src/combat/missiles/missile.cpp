/*
 * Decides which hit sets the missile off and carries that out. Enabling makes it invincible with
 * its collider on; a hit that gets through records its source, marks it dead, turns the collider
 * off and plays the explosion.
 */
#include "combat/missiles/missile.h"

#include "combat/missiles/missile_animation.h"
#include "engine/physics/collider.h"

namespace rm {

void Missile::OnEnabled() {
    Initialize(State::INVINCIBLE);
    _collider->SetEnabled(true);
}

void Missile::Damage(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/, IDamageResponsible& source,
                     const IDamageStrategy& /*damageStrategy*/) {
    // Keeps a second hit from replaying the explosion.
    if (GetState() == State::DEAD) return;
    const bool heroRanIntoIt = source.EntityType() == playerEntityType && source.DamageType() == collisionDamageType;
    if (GetState() == State::INVINCIBLE && !heroRanIntoIt) return;
    SetDamageResponsible(source);
    SetDead();
    _collider->SetEnabled(false);
    _anim->PlayExplosion();
}

}  // namespace rm
