#pragma once

#include "combat/projectiles/damaging_projectile.h"
#include "combat/projectiles/i_target_assigner.h"
#include "combat/skills/i_skill_caster.h"
#include "combat/skills/skill_pool.h"
#include "engine/anim/curve.h"
#include "engine/physics/collision_layers.h"

namespace rm {

class SkillDamageExplosion;
class SpriteRenderer;

/// Lobbed in a fixed time to where its target stood at the launch, or 5 units along the throw without one, and there
/// sets off an explosion with its own damage values. It stays, hidden, until the explosion has cooled down, then ends.
class ProjectileBomb final : public DamagingProjectile, public ITargetAssigner, public ISkillCaster {
public:
    static constexpr float dropBelowLaunch = 1;
    static constexpr float throwWithoutTarget = 5;
    /// The share of the flight after which it has landed.
    static constexpr float landedProgress = 0.98f;
    /// A throw shorter than this counts as landed where it starts.
    static constexpr float noFlight = 1e-5f;

    /// Seconds of flight.
    float duration = 1;
    LayerMask layersToHit;
    float explosionRadius = 0;
    Ref<ObjectPoolSkillChannel> explosionPoolChannel;
    Ref<SpriteRenderer> bombVisualRenderer;
    Ref<SpriteRenderer> bombShadowRenderer;
    /// By the share of the flight: the bomb's height, its size and its shadow's strength.
    Curve bombVisualHeightCurve;
    Curve bombVisualScaleCurve;
    Curve bombShadowAlphaCurve;

    /// Takes where the target stands now.
    void SetTarget(Ref<SceneObject> target) override;
    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;
    void OnCooldownOver(SkillBase& skill) override;

    SceneObject& Transform() const override { return Object(); }
    Vec3 TargetPosition() const { return targetPosition; }

private:
    bool EndsByLifetime() const override { return false; }
    void OnUpdate() override;
    void ShowBomb(bool shown) const;
    void Explode();

    Ref<SkillDamageExplosion> skillDamageExplosion;
    Vec3 initialPosition{0};
    Vec3 targetPosition{0};
    float calculatedSpeed = 0;
    float totalDistance = 0;
};

}  // namespace rm
