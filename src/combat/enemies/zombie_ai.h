#pragma once

#include "combat/enemies/enemy_animation.h"
#include "combat/enemies/enemy_movement.h"

namespace rm {

/// The common enemy's walk. One that came in from an outer quarter of the stage turns to face its point and walks
/// side-on: a melee one when its walk down ends, a ranged one when it reaches its point.
class ZombieAI final : public EnemyMovement {
public:
    /// The sprite root, mirrored to face left or right.
    Ref<SceneObject> visualTransform;
    Ref<ZombieAnimation> animation;

private:
    EnemyAnimation* Animation() const override { return animation.Get(); }
    void OnLeavingWalkDown() override;
    void OnArrived() override;
    void Face(float sign) const;
};

}  // namespace rm
