#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

/// Moves the pieces of a road (the children of its object) down, and carries each piece that passes the strip's
/// lower end back up by the strip's `length`, so a few pieces make an endless road. The strip is centred on its
/// object, which sits where the camera's views of the road are centred.
///
/// In a run the road is the stage's backdrop: it follows the offset of the hero's walk, so it rolls by while he walks
/// and stands still wherever the stage stops him. Elsewhere it can roll at a `speed` of its own.
class RoadScroll final : public Component {
public:
    float speed = 0;   ///< World units a second of scaled time, of its own accord. 0 leaves it to the offset.
    float length = 0;  ///< How far the strip runs before it repeats, in world units.

    /// Puts the road `offset.y` world units further down than where it began.
    void SetBackgroundOffset(Vec3 offset);

private:
    void OnUpdate() override;
    void MoveDown(float distance);

    float appliedOffset = 0;
};

}  // namespace rm
