/*
 * Tracks the enabled cameras and converts between world units, window pixels and canvas points.
 * The conversions share one scale and put the camera's position at the viewport's centre, with y
 * flipped. They read the screen and the object's position on each call, so a result holds only
 * until either changes.
 */
#include "engine/render/camera.h"

#include <stdexcept>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/render/screen.h"

namespace rm {
namespace {

// Kept in the order of enabling, which decides the main camera: one that is disabled and enabled
// again goes to the back.
std::vector<Ref<Camera>>& Enabled() {
    return Immortal<std::vector<Ref<Camera>>>();
}

Vec2 ViewportCenter() {
    const PixelRect viewport = Screen::Viewport();
    return {viewport.x + viewport.width / 2.0f, viewport.y + viewport.height / 2.0f};
}

}  // namespace

Ref<Camera> Camera::Main() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void Camera::OnEnabled() {
    Enabled().emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Enabled(), Ref<Camera>(this));
}

void Camera::SetOrthographicSize(float size) {
    // Written as a negation so that NaN is refused too.
    if (!(size > 0)) throw std::invalid_argument("A camera's orthographic size must be above 0");
    orthographicSize = size;
}

float Camera::PixelsPerWorldUnit() const {
    // A viewport 1080 pixels high at size 5 shows 10 units, so 108 pixels each.
    return Screen::Viewport().height / (2 * orthographicSize);
}

Rect Camera::ViewRect() const {
    const Vec2 half = Vec2(Screen::Viewport().width, Screen::Viewport().height) / (2 * PixelsPerWorldUnit());
    return Rect::Around(Vec2(Object().Position()), half * 2.0f);
}

Mat4 Camera::WorldToWindowMatrix() const {
    const float scale = PixelsPerWorldUnit();
    const Vec3 position = Object().Position();
    const Vec2 center = ViewportCenter();
    Mat4 matrix(1);
    matrix[0][0] = scale;
    matrix[1][1] = -scale;
    // The translation cancels the scaled camera position, leaving the viewport's centre. It must
    // agree with `WorldToWindow`.
    matrix[3] = glm::vec4(center.x - position.x * scale, center.y + position.y * scale, 0, 1);
    return matrix;
}

Vec2 Camera::WorldToWindow(Vec3 world) const {
    const float scale = PixelsPerWorldUnit();
    const Vec3 position = Object().Position();
    return ViewportCenter() + Vec2(world.x - position.x, position.y - world.y) * scale;
}

Vec3 Camera::WindowToWorld(Vec2 window, float z) const {
    const Vec2 offset = (window - ViewportCenter()) / PixelsPerWorldUnit();
    const Vec3 position = Object().Position();
    return {position.x + offset.x, position.y - offset.y, z};
}

Vec2 Camera::WorldToCanvas(Vec3 world) const {
    return Screen::WindowToCanvas(WorldToWindow(world));
}

Vec3 Camera::CanvasToWorld(Vec2 canvas, float z) const {
    return WindowToWorld(Screen::CanvasToWindow(canvas), z);
}

Camera::Ray Camera::WindowPointToRay(Vec2 window) const {
    return {WindowToWorld(window, Object().Position().z), Vec3(0, 0, 1)};
}

}  // namespace rm
