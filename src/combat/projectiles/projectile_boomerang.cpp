/*
 * Moves a boomerang through three stages, all driven from `OnUpdate`: out along the curve, back
 * over part of it, then straight to its source. `Launch` fixes the start point and heading that
 * `CurveOffset` builds on, and resets the progress `t`, which both curve stages share.
 */
#include "combat/projectiles/projectile_boomerang.h"

#include <algorithm>
#include <cmath>

#include "combat/damage/killable_object.h"
#include "combat/skills/skill_base.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {
namespace {

// The throw's heading from the far left of the field to the far right.
constexpr float leftmostHeading = 60;
constexpr float headingSpread = 60;
constexpr float fieldHalfWidth = 4;

}  // namespace

void ProjectileBoomerang::Launch(Vec3 origin, Vec3 /*direction*/, Ref<SceneObject> launcher) {
    initialLaunchOrigin = origin;
    Object().SetPosition(origin);
    // Clamped, so a throw from outside the field keeps the edge heading. From x = 2 the share is 6
    // / 8 = 0.75, which gives 60 + 45 = 105 degrees.
    rotationAngle =
        leftmostHeading + headingSpread * std::clamp((origin.x + fieldHalfWidth) / (2 * fieldHalfWidth), 0.0f, 1.0f);
    // The skill is looked up again only when the thrower changes.
    if (launcher != source) {
        source = launcher;
        sourceSkill = launcher ? launcher->Find<SkillBase>() : nullptr;
    }
    isReturning = false;
    t = 0;
    shot = true;
}

// Turns the point (T, amplitude * w) by the heading, then stretches y alone by `height`.
Vec3 ProjectileBoomerang::CurveOffset(float T, float w) const {
    const float a = glm::radians(rotationAngle);
    return {std::cos(a) * T - std::sin(a) * amplitude * w, height * (std::sin(a) * T + std::cos(a) * amplitude * w), 0};
}

void ProjectileBoomerang::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    // At speed 0.5 the way out takes 2 seconds and the retraced 0.6 another 1.2.
    t = std::clamp(t + speed * Time::Delta(), 0.0f, 1.0f);
    if (!isReturning) {
        const float T = curveLength * t;
        Object().SetPosition(initialLaunchOrigin + CurveOffset(T, std::sin(-frequency * T)));
        if (t >= 1) {
            t = 0;
            isReturning = true;
        }
    } else if (t < retracedShare) {
        // Runs T down from 10 to 4 before the straight return takes over.
        const float T = curveLength * (1 - t);
        Object().SetPosition(initialLaunchOrigin + CurveOffset(T, std::sin(frequency * T)));
    } else {
        ReturnToSkill();
    }
}

void ProjectileBoomerang::ReturnToSkill() {
    const Vec3 here = Object().Position();
    Vec3 catcher = source ? source->Position() : initialLaunchOrigin;
    // Keeps its own depth, so that the return and the catch stay in the plane.
    catcher.z = here.z;
    Object().SetPosition(MoveTowards(here, catcher, returnSpeed * Time::Delta()));
    if (glm::length(Vec2(catcher - Object().Position())) >= catchDistance) return;
    if (sourceSkill) sourceSkill->CompleteSkill();
    Dispose();
}

void ProjectileBoomerang::OnTriggerEnter(Collider& other) {
    const Ref<KillableObject> target = other.Object().Find<KillableObject>();
    if (!target) return;
    if (visual) {
        // Ends a running punch first, so that quick hits don't stack their scaling.
        Tweens::Complete(visual);
        Tween::PunchScale(*visual, Vec3(1) * hitPunchScaleModifier, hitPunchScaleDuration, punchVibrato, 1);
    }
    Hit(*target, Object().Position(), Vec3(0));
}

}  // namespace rm
