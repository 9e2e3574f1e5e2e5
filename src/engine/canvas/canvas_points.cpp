/*
 * Finds the canvas that holds the object, takes its local-to-window matrix and applies it
 * forwards, or backwards through Unproject. Going back gives an empty result without a canvas or
 * with a flattened plane, while going forwards without a canvas returns the x and y it was given.
 */
#include "engine/canvas/canvas_points.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

// Below this many square pixels per square unit the plane is seen edge on, or scaled away.
constexpr float flatArea = 1e-8f;

}  // namespace

std::optional<Vec2> CanvasPoints::WindowToLocal(const SceneObject& object, Vec2 windowPoint) {
    Canvas* canvas = Canvas::Of(object);
    if (!canvas) return std::nullopt;
    return Unproject(canvas->LocalToWindow(object), windowPoint);
}

std::optional<Vec3> CanvasPoints::WindowToWorld(const SceneObject& object, Vec2 windowPoint) {
    const std::optional<Vec2> local = WindowToLocal(object, windowPoint);
    if (!local) return std::nullopt;
    // The local point lies in the rectangle's plane, hence a z of 0.
    return object.LocalToWorld({*local, 0});
}

Vec2 CanvasPoints::LocalToWindow(const SceneObject& object, Vec2 localPoint) {
    Canvas* canvas = Canvas::Of(object);
    if (!canvas) return localPoint;
    return Vec2(canvas->LocalToWindow(object) * glm::vec4(localPoint, 0, 1));
}

Vec2 CanvasPoints::WorldToWindow(const SceneObject& object, Vec3 worldPoint) {
    Canvas* canvas = Canvas::Of(object);
    if (!canvas) return Vec2(worldPoint);
    return Vec2(canvas->WorldToWindow() * glm::vec4(worldPoint, 1));
}

bool CanvasPoints::RectContains(const SceneObject& object, Vec2 windowPoint) {
    const std::optional<Vec2> local = WindowToLocal(object, windowPoint);
    return local && object.HasRect() && object.Layout().LocalRect().Contains(*local);
}

// Solves offset = x * alongX + y * alongY by Cramer's rule, ignoring window depth. With alongX (2,
// 0), alongY (0, -2) and offset (10, -6), the determinant is -4 and the result (5, 3).
std::optional<Vec2> CanvasPoints::Unproject(const Mat4& localToWindow, Vec2 windowPoint) {
    const Vec2 alongX(localToWindow[0]);
    const Vec2 alongY(localToWindow[1]);
    const Vec2 offset = windowPoint - Vec2(localToWindow[3]);
    const float determinant = alongX.x * alongY.y - alongX.y * alongY.x;
    // The determinant is negative whenever the mapping flips y, as the plain screen does, so its
    // size is compared and not its sign.
    if (std::abs(determinant) < flatArea) return std::nullopt;
    return Vec2(offset.x * alongY.y - offset.y * alongY.x, alongX.x * offset.y - alongX.y * offset.x) / determinant;
}

}  // namespace rm
