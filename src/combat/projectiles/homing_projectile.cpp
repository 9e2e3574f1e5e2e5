/*
 * Supplies the steering steps for projectiles that chase a target: choosing it, checking it,
 * aiming and moving.
 */
#include "combat/projectiles/homing_projectile.h"

#include "combat/damage/killable_object.h"
#include "engine/time/time.h"
#include "run/world/i_synced_to_stage_module.h"

namespace rm {

void HomingProjectile::SetTarget(Ref<SceneObject> newTarget) {
    target = newTarget;
    if (!target) return;
    targetKillable = target->Find<KillableObject>();
    const Ref<ISyncedToStageModule> rider = target->Find<ISyncedToStageModule>();
    // Decided once, when the target is assigned; a later change goes unnoticed until the next
    // SetTarget.
    isTargetSyncedToStageModule = rider && rider->CanBeMovedByStageModule() && target->IsActiveSelf();
}

bool HomingProjectile::IsTargetValid() const {
    // The target is tested first because SetTarget leaves the old killable in place when it is
    // given none.
    return target && target->IsActiveInHierarchy() && targetKillable &&
           targetKillable->GetState() != KillableObject::State::DEAD;
}

Vec3 HomingProjectile::TargetPoint() const {
    Vec3 point = target->Position();
    // Keeping the projectile's own depth makes it steer within its plane.
    point.z = Object().Position().z;
    return point;
}

float HomingProjectile::StageLead() const {
    // At a scroll speed of 3 and a frame of 0.02 seconds the lead is 0.06.
    return isTargetSyncedToStageModule && stageModuleSpeed ? stageModuleSpeed->Value() * Time::Delta() : 0;
}

void HomingProjectile::Face(Vec3 point, Vec3 fallback) {
    const Vec3 direction = Normalized(point - Object().Position());
    Object().SetUp(direction == Vec3(0) ? fallback : direction);
}

void HomingProjectile::MoveTowardsPoint(Vec3 point) {
    Object().SetPosition(MoveTowards(Object().Position(), point, speed * Time::Delta()));
}

}  // namespace rm
