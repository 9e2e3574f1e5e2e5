#pragma once

#include "combat/projectiles/damaging_projectile.h"

namespace rm {

class SkillBase;

/// Flies a wavy curve 10 units up the field, away from where it was thrown, comes back along the mirrored wave, and
/// finally straight to its skill, which completes once it is caught. It hits whatever it passes, both ways, as often
/// as it passes. Its `speed` is curve progress a second.
///
/// The curve, for T from 0 to 10 and a wave value w, is the offset (cos a T - sin a A w, h (sin a T + cos a A w)) from
/// the launch point, a being 60 degrees at x = -4 or less, 90 at x = 0 and 120 at x = 4 or more.
class ProjectileBoomerang final : public DamagingProjectile {
public:
    static constexpr float curveLength = 10;
    /// On the way back, the share of the curve retraced before it heads straight for its skill.
    static constexpr float retracedShare = 0.6f;
    static constexpr float catchDistance = 0.1f;

    /// The spinning sprite, punched on hits.
    Ref<SceneObject> visual;
    float hitPunchScaleModifier = 1;
    float hitPunchScaleDuration = 0.2f;
    float frequency = 1;
    float amplitude = 2;
    float height = 1;
    /// World units a second of the straight return.
    float returnSpeed = 0;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;
    /// The offset from the launch point at curve parameter `T` with wave value `w`.
    Vec3 CurveOffset(float T, float w) const;
    bool IsReturning() const { return isReturning; }

private:
    static constexpr int punchVibrato = 10;

    bool EndsByLifetime() const override { return false; }
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void ReturnToSkill();

    Ref<SceneObject> source;
    Ref<SkillBase> sourceSkill;
    bool isReturning = false;
    Vec3 initialLaunchOrigin{0};
    float t = 0;
    float rotationAngle = 0;
};

}  // namespace rm
