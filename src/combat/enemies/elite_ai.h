#pragma once

#include "combat/enemies/enemy_animation.h"
#include "combat/enemies/enemy_movement.h"

namespace rm {

/// The elite's walk: straight on, without turning.
class EliteAI final : public EnemyMovement {
public:
    Ref<EliteAnimation> anim;

private:
    EnemyAnimation* Animation() const override { return anim.Get(); }
};

}  // namespace rm
