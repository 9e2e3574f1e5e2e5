/*
 * Steers a launched missile each frame at its target, or at the remembered point once that target
 * is lost. Arrival ends it, and it hits only if the target was still valid in that frame.
 */
#include "combat/projectiles/projectile_tracking.h"

#include "combat/damage/killable_object.h"
#include "combat/helpers/death_fx.h"
#include "engine/time/time.h"

namespace rm {

void ProjectileTracking::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> /*source*/) {
    Object().SetPosition(origin);
    Face(target ? target->Position() : origin, direction);
    lastKnownTargetPosition = target ? target->Position() : origin;
    shot = true;
}

void ProjectileTracking::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    const bool valid = IsTargetValid();
    Vec3 point = lastKnownTargetPosition;
    if (valid) {
        point = TargetPoint();
    } else {
        target = nullptr;
        targetKillable = nullptr;
    }
    // Losing the target keeps the stage's lead: the missile ends one frame of scroll below where it last saw it.
    point.y -= StageLead();
    // Stored only while valid, so after a loss every frame starts from the same point and the lead
    // does not add up.
    if (valid) lastKnownTargetPosition = point;
    if (SquaredLength(point - Object().Position()) > turnDistance * turnDistance) Face(point, Object().Up());
    MoveTowardsPoint(point);
    if (SquaredLength(point - Object().Position()) >= TOLERANCE * TOLERANCE) return;
    TryPlayDeathFX(channelDeathFX, Object().Position());
    // Read before `Dispose`, so the hit does not depend on what disposal leaves in the member.
    const Ref<KillableObject> struck = targetKillable;
    Dispose();
    if (valid && struck) Hit(*struck, Vec3(0), Vec3(0, 1, 0));
}

}  // namespace rm
