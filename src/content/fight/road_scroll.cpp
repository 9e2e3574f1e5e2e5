#include "content/fight/road_scroll.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/time/time.h"

namespace rm {

void RoadScroll::SetBackgroundOffset(Vec3 offset) {
    MoveDown(offset.y - appliedOffset);
    appliedOffset = offset.y;
}

void RoadScroll::OnUpdate() {
    if (speed != 0) MoveDown(speed * Time::Delta());
}

void RoadScroll::MoveDown(float distance) {
    if (length <= 0 || distance == 0) return;
    const float lowest = -length / 2;
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& piece = Object().Child(i);
        Vec3 at = piece.LocalPosition();
        at.y -= distance;
        if (at.y < lowest || at.y >= lowest + length) {
            // A remainder rather than one wrap, so that a long frame or a fast road never leaves a piece behind.
            at.y = lowest + std::fmod(std::fmod(at.y - lowest, length) + length, length);
        }
        piece.SetLocalPosition(at);
    }
}

}  // namespace rm
