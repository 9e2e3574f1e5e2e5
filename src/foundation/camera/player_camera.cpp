/*
 * Fits an orthographic camera to the screen's shape and publishes the heights of the view's edges
 * through two shared variables. The fitting happens once, at creation; each update only publishes
 * the edges again.
 */
#include "foundation/camera/player_camera.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "foundation/camera/shake.h"

namespace rm {

void PlayerCamera::OnCreated() {
    Instance = this;
    camera = Object().Get<Camera>();
    // Comes before the next two steps, since both the edges and the view rectangle depend on the
    // size set here.
    AdjustToAspect();
    CalculateScreenMinMaxWorldUnitVariables();
    frustum = camera->ViewRect();
}

void PlayerCamera::OnUpdate() {
    CalculateScreenMinMaxWorldUnitVariables();
}

void PlayerCamera::AdjustToAspect() {
    const PixelRect viewport = Screen::Viewport();
    // A 1080 by 2400 viewport gives 2400 / 1080 / 1.778, about 1.25, so a quarter more height is
    // shown; 1080 by 1920 gives just under 1 and keeps the authored size.
    const float ratio = static_cast<float>(viewport.height) / static_cast<float>(viewport.width) / TARGET_ASPECT_RATIO;
    camera->SetOrthographicSize(camera->OrthographicSize() * std::max(1.0f, ratio));
}

void PlayerCamera::CalculateScreenMinMaxWorldUnitVariables() {
    const float y = Object().Position().y;
    topScreenHeightWorldUnit->SetValue(y + camera->OrthographicSize());
    bottomScreenHeightWorldUnit->SetValue(y - camera->OrthographicSize());
}

bool PlayerCamera::IsBoundsVisible(const Bounds& bounds) const {
    return frustum.Overlaps(Rect{Vec2(bounds.min), Vec2(bounds.max)});
}

void PlayerCamera::Shake(const rm::Shake* shake) const {
    if (shake) shake->Exec(Object().Parent().Get());
}

}  // namespace rm
