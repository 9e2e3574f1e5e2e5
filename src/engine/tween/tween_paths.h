#pragma once

#include <functional>

#include "engine/core/math.h"

namespace rm::tweening {

/// Shapes that replace a tween's straight line: each gives the value at a progress from 0 to 1, given the start.
using VectorPath = std::function<Vec3(Vec3 start, float progress)>;

/// Out to `punch` and back, then `vibrato` more swings, alternately past the start by `elasticity` and out again,
/// each smaller than the last. Ends where it began.
VectorPath Punch(Vec3 punch, int vibrato, float elasticity);
/// `vibrato` jumps to points within `strength` of the start, each turned from the last by up to `randomness`
/// degrees past a reversal. Ends where it began.
VectorPath Shake(Vec3 strength, int vibrato, float randomness, bool fadeOut);
/// Straight to `end`, rising by `power` and falling again `jumps` times on the way.
VectorPath Jump(Vec3 end, float power, int jumps);

}  // namespace rm::tweening
