#pragma once

#include "combat/damage/authored_damage_source.h"
#include "combat/damage/entity_type_so.h"

namespace rm {

class KillableObject;

/// A spike field that hurts the hero on entering and then every `damageInterval` seconds of game time while the hero
/// stands in it. Only the hero counts: every spike shares the hero's collider, found at the first contact of the
/// player's kind, and ignores everything else.
class SpikeHazard final : public AuthoredDamageSource {
public:
    Ref<EntityTypeSO> playerEntityType;
    float damageInterval = 0;

private:
    struct PlayerCollision {
        Ref<Collider> collider;
        Ref<KillableObject> killable;
    };

    /// Class-wide, so that it outlives a single spike; refilled once the hero's collider is gone.
    static inline PlayerCollision playerCollision;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    float nextDamageTime = 0;
};

}  // namespace rm
