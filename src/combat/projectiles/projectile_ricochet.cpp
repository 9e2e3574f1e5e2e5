/*
 * Chases a target each frame, hits it on arrival, then picks the next one or ends. `Bounce` swaps
 * the target, and the following frame's `OnUpdate` simply flies on to it.
 */
#include "combat/projectiles/projectile_ricochet.h"

#include "combat/damage/killable_object.h"
#include "combat/helpers/death_fx.h"
#include "combat/targeting/target_finder_old.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace rm {

void ProjectileRicochet::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> /*source*/) {
    Object().SetPosition(origin);
    // Without a target to face, it keeps the launch direction; its first frame then ends the flight.
    Face(target ? target->Position() : origin, direction);
    // Refilled at each launch, because bounces use it up.
    remainingRicochetAmount = ricochetAmount;
    shot = true;
}

void ProjectileRicochet::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    if (!IsTargetValid()) {
        Log::Debug("Invalid Target");
        Dispose();
        return;
    }
    Vec3 point = TargetPoint();
    point.y -= StageLead();
    // Close to the point it keeps its heading.
    if (SquaredLength(point - Object().Position()) > turnDistance * turnDistance) Face(point, Object().Up());
    MoveTowardsPoint(point);
    // Both sides are squared, so it arrives within 0.01 units of the point.
    if (SquaredLength(point - Object().Position()) >= TOLERANCE * TOLERANCE) return;
    Hit(*targetKillable, Vec3(0), Vec3(0, 1, 0));
    Bounce();
}

// Needs `targetFinder` while bounces remain. Finding nobody, or only the enemy just hit, ends the
// flight. With 2 bounces, reduction 0.1 and damage 100, the hits deal 100, 90 and 81.
void ProjectileRicochet::Bounce() {
    if (remainingRicochetAmount > 0) {
        const Ref<KillableObject> next = targetFinder->FindClosestTarget(targetKillable);
        if (next && &next->Object() != target.Get()) {
            --remainingRicochetAmount;
            values.damage = values.damage * (1 - damageReductionPerRicochet);
            SetTarget(&next->Object());
            return;
        }
    }
    TryPlayDeathFX(channelDeathFX, Object().Position());
    Dispose();
}

}  // namespace rm
