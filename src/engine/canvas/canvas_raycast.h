#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace rm {

class Canvas;
class Graphic;
class SceneObject;

/// Finds the picture that a window point touches, in drawing order: the topmost canvas first, and within a canvas
/// the last-drawn picture first. Only pictures that are raycast targets count. A disabled canvas, a group that does
/// not block raycasts, a mask the point lies outside of, and an object scaled to nothing hide their subtrees.
class CanvasRaycast {
public:
    static Ref<Graphic> Topmost(Vec2 windowPoint);

private:
    static Graphic* HitTree(Canvas& canvas, SceneObject& object, Vec2 windowPoint, bool blocks, const Mat4& toWindow);
};

}  // namespace rm
