#pragma once

#include "engine/core/math.h"

namespace rm {

/// How one kind of enemy walks up to the hero and where around the hero it stops to attack.
struct EnemyConfig {
    /// World units a second, before the shared speed factor.
    float chaseSpeed = 1;
    /// How high above the hero the centre of its attack arc lies; above 1 the enemy is ranged.
    float range = 0;
    /// The arc's horizontal and vertical radius.
    Vec2 radius{0};
    /// Degrees: the arc's ends.
    float angleStart = 0;
    float angleEnd = 0;
    /// A melee enemy walks straight down until it is at most this far above the hero.
    float shouldApproachPlayerDistance = 0;
};

/// The arc of attack points in front of the hero.
struct EnemyAttackHelper {
    static bool IsRanged(float range) { return range > 1; }
    /// The point at `angle` degrees on the arc around (0, `targetPositionY` + `rangeY`).
    static Vec3 GetPointInAttackRange(float targetPositionY, float rangeY, float angle, float radiusX, float radiusY);
};

}  // namespace rm
