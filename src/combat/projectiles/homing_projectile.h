#pragma once

#include "combat/projectiles/damaging_projectile.h"
#include "combat/projectiles/i_target_assigner.h"
#include "engine/render/particle_system.h"
#include "foundation/channels/variables.h"

namespace rm {

class KillableObject;

/// A projectile that flies at a target, leading it by one frame of the stage's scroll when the target rides the
/// stage. A target is lost once it is gone, inactive, without a killable, or dead.
class HomingProjectile : public DamagingProjectile, public ITargetAssigner {
public:
    /// The stage's scroll speed, world units per second.
    Ref<FloatVariable> stageModuleSpeed;
    Ref<ObjectPoolBehaviourChannel<ParticleSystem>> channelDeathFX;

    /// With none, keeps what it had; otherwise takes the target's killable and whether it rides the stage.
    void SetTarget(Ref<SceneObject> newTarget) override;
    const Ref<SceneObject>& Target() const { return target; }

protected:
    bool EndsByLifetime() const override { return false; }
    bool IsTargetValid() const;
    /// The target's position at the projectile's depth.
    Vec3 TargetPoint() const;
    /// One frame of the stage's scroll, when the target rides it.
    float StageLead() const;
    /// Faces `point` from `origin`, or keeps `fallback` when it is too close to have a direction.
    void Face(Vec3 point, Vec3 fallback);
    /// Moves towards `point` at `speed`, landing on it within one step.
    void MoveTowardsPoint(Vec3 point);

    Ref<SceneObject> target;
    Ref<KillableObject> targetKillable;
    bool isTargetSyncedToStageModule = false;
};

}  // namespace rm
