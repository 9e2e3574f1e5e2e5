#pragma once

#include "combat/enemies/enemy_animation.h"
#include "combat/enemies/enemy_movement.h"

namespace rm {

class KillableObject;

/// The wave boss's walk, which stops once the boss is dead.
class BossAI final : public EnemyMovement {
public:
    Ref<EnemyAnimation> anim;
    Ref<KillableObject> killable;

private:
    EnemyAnimation* Animation() const override { return anim.Get(); }
    bool IsHalted() const override;
};

}  // namespace rm
