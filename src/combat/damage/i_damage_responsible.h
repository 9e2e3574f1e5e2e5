#pragma once

#include <cstdint>
#include <string>

#include "combat/damage/damage_type_so.h"
#include "combat/damage/entity_type_so.h"
#include "engine/core/ref.h"
#include "foundation/min_max_range.h"

namespace rm {

class KillableObject;
class SceneObject;

/// What a source's `Damage` counts in.
enum class DamageMode : std::int32_t {
    /// Hit points.
    ABSOLUTE = 0,
    /// A fraction of the target's maximum health.
    PERCENTAGE = 1,
};

/// The values every damage source carries, and that a projectile copies from the skill that fired it.
struct DamageSourceValues {
    float damage = 0;
    /// From 0 to 1.
    float criticalChance = 0;
    float criticalMultiplier = 1;
    /// Fractions of the hit added on targets that can take extra damage.
    MinMaxRange extraDamageTakenMinMaxPercent;
    DamageMode damageMode = DamageMode::ABSOLUTE;
    Ref<EntityTypeSO> entityType;
    Ref<DamageTypeSO> damageType;
    /// The hero takes this hit even while invincible.
    bool ignoreInvincibility = false;
    /// The hero's pick-up shield does not absorb it.
    bool ignoreShield = false;
    // Carried and copied along; nothing in play reads them.
    bool killingModifyScore = false;
    bool killingModifyTask = false;
    std::string killerName;
};

/// Everything that hits: an enemy's attack, a hazard, a missile, a skill, a projectile. A hit is one call of the
/// target's `KillableObject::Damage` with the source, and the target calls the source back as the hit goes on. An
/// implementation must be a `Trackable`, as targets remember the last source that hit them.
class IDamageResponsible {
public:
    virtual ~IDamageResponsible() = default;

    /// Where the source is.
    virtual SceneObject& Transform() const = 0;
    virtual const DamageSourceValues& SourceValues() const = 0;
    virtual DamageSourceValues& SourceValues() = 0;

    float Damage() const { return SourceValues().damage; }
    void SetDamage(float value) { SourceValues().damage = value; }
    float CriticalChance() const { return SourceValues().criticalChance; }
    void SetCriticalChance(float value) { SourceValues().criticalChance = value; }
    float CriticalMultiplier() const { return SourceValues().criticalMultiplier; }
    void SetCriticalMultiplier(float value) { SourceValues().criticalMultiplier = value; }
    const MinMaxRange& ExtraDamageTakenMinMaxPercent() const { return SourceValues().extraDamageTakenMinMaxPercent; }
    rm::DamageMode DamageMode() const { return SourceValues().damageMode; }
    const Ref<EntityTypeSO>& EntityType() const { return SourceValues().entityType; }
    const Ref<DamageTypeSO>& DamageType() const { return SourceValues().damageType; }
    bool IgnoreInvincibility() const { return SourceValues().ignoreInvincibility; }
    bool IgnoreShield() const { return SourceValues().ignoreShield; }
    const std::string& KillerName() const { return SourceValues().killerName; }

    /// Takes on the other source's values, as a projectile does its skill's.
    virtual void SetValuesFrom(const IDamageResponsible& other) { SourceValues() = other.SourceValues(); }

    /// The hit got through, not dodged, and is about to lower the target's health.
    virtual void OnDamageTarget(KillableObject& /*target*/) {}
    /// Reserved: no target calls it.
    virtual void OnDamageTargetAnimationOver(KillableObject& /*target*/) {}
    /// The target came back to life.
    virtual void OnAliveTarget(KillableObject& /*target*/) {}
    /// This source's hit killed the target.
    virtual void OnKilledTarget(KillableObject& /*target*/) {}
    /// The target's death animation ended; the hero alone tells of it.
    virtual void OnKilledTargetAnimationOver(KillableObject& /*target*/) {}
    /// The margin after the death animation ended; the hero alone tells of it.
    virtual void OnKilledTargetAnimationMarginTimeOver(KillableObject& /*target*/) {}
};

}  // namespace rm
