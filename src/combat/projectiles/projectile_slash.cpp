/*
 * Moves a blade and strikes from its new position whenever `nextDamageTime` has passed. `Strike`
 * alone decides whether to push that time forward.
 */
#include "combat/projectiles/projectile_slash.h"

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"

namespace rm {

void ProjectileSlash::Launch(Vec3 origin, Vec3 launchDirection, Ref<SceneObject> /*source*/) {
    Object().SetPosition(origin);
    direction = launchDirection;
    hittingTarget = false;
    shot = true;
}

void ProjectileSlash::OnEnabled() {
    Projectile::OnEnabled();
    // Clears the wait left from an earlier use, so a reused blade can strike on its first frame.
    nextDamageTime = 0;
}

void ProjectileSlash::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    if (IsOffScreen()) {
        Dispose();
        return;
    }
    Object().Translate(direction * speed * Time::Delta());
    if (Time::Now() < nextDamageTime) return;
    Strike();
}

// Either edge may be unset and is then not checked.
bool ProjectileSlash::IsOffScreen() const {
    const float y = Object().Position().y;
    return (topScreenHeightWorldUnit && y > topScreenHeightWorldUnit->Value()) ||
           (bottomScreenHeightWorldUnit && y < bottomScreenHeightWorldUnit->Value());
}

void ProjectileSlash::Strike() {
    const Vec3 position = Object().Position();
    const int found =
        Physics::OverlapSphere(position + detectionCenterOffset, detectionRadius, overlapResults, detectionLayerMask);
    bool lastAlive = false;
    for (int index = 0; index < found; ++index) {
        const Ref<KillableObject> target = overlapResults[index]->Object().Find<KillableObject>();
        if (!target) continue;
        Hit(*target, position, Vec3(0));
        // Read after the hit, so a target killed by it counts as dead. Each killable found
        // overwrites the last, so the final one decides; other colliders don't affect it.
        lastAlive = target->GetState() == KillableObject::State::ALIVE;
    }
    hittingTarget = lastAlive;
    // With an interval of 0.5, a strike at 10 s allows the next at 10.5 s.
    if (hittingTarget) nextDamageTime = Time::Now() + damageInterval;
}

}  // namespace rm
