#pragma once

#include "combat/damage/killable_object.h"
#include "engine/core/event.h"

namespace rm {

/// An enemy of a battle: it takes its health from the stage, drops its loot and returns to its pool when killed.
class EnemyKillable : public KillableObject {
public:
    /// At the end of every enemy kill, with the enemy. The battle, the hero's life steal and the kill counter listen.
    static inline Event<const Ref<KillableObject>&> OnEnemyKilled;
};

}  // namespace rm
