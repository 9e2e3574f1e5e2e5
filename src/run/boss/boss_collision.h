#pragma once

#include "combat/damage/authored_damage_source.h"
#include "combat/damage/entity_type_so.h"

namespace rm {

class KillableObject;

/// The boss's body, which hurts the hero on touching and then every `damageInterval` seconds of game time while they
/// stay in touch. Each boss finds the hero's collider for itself at the first contact of the player's kind, so that
/// a second boss of the run never reads the first one's.
class BossCollision final : public AuthoredDamageSource {
public:
    Ref<EntityTypeSO> playerEntityType;
    float damageInterval = 0;

    /// A boss's body hits with its own values only; copying another's is a mistake.
    void SetValuesFrom(const IDamageResponsible& other) override;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    Ref<Collider> playerCollider;
    Ref<KillableObject> playerKillable;
    float nextDamageTime = 0;
};

}  // namespace rm
