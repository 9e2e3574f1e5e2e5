#pragma once

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/entity_type_so.h"
#include "combat/damage/i_damage_responsible.h"
#include "engine/scene/component.h"

namespace rm {

class KillableObject;

/// A spike field that hurts the hero on entering and then every `damageInterval` seconds of game time while the hero
/// stands in it. Only the hero counts: every spike shares the hero's collider, found at the first contact of the
/// player's kind, and ignores everything else.
class SpikeHazard final : public Component, public IDamageResponsible {
public:
    DamageSourceValues values;
    Ref<EntityTypeSO> playerEntityType;
    float damageInterval = 0;

    SceneObject& Transform() const override { return Object(); }
    const DamageSourceValues& SourceValues() const override { return values; }
    DamageSourceValues& SourceValues() override { return values; }
    void SetValuesFrom(const IDamageResponsible& /*other*/) override {}

private:
    struct PlayerCollision {
        Ref<Collider> collider;
        Ref<KillableObject> killable;
    };

    static inline const DefaultDamageStrategy damageStrategy;
    /// Class-wide, so that it outlives a single spike; refilled once the hero's collider is gone.
    static inline PlayerCollision playerCollision;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    float nextDamageTime = 0;
};

}  // namespace rm
