#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Moves the pieces of a road (the children of its object) down at `speed` every frame, on scaled time, and carries
/// each piece that passes the strip's lower end back up by the strip's `length`, so a few pieces make an endless
/// road. The strip is centred on its object, which sits on the camera's centre.
class RoadScroll final : public Component {
public:
    float speed = 0;   ///< World units a second; the run sets it from the stage's speed. 0 holds the road still.
    float length = 0;  ///< How far the strip runs before it repeats, in world units.

private:
    void OnUpdate() override;
};

}  // namespace rm
