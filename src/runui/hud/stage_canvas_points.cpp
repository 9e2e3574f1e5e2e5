/*
 * Both conversions go through the player camera to a window point and differ only in the space of
 * the answer.
 */
#include "runui/hud/stage_canvas_points.h"

#include "engine/canvas/canvas_points.h"
#include "engine/render/camera.h"
#include "foundation/camera/player_camera.h"

namespace rm {

std::optional<Vec2> StageCanvasPoints::ToLocal(const SceneObject& rect, Vec3 stagePoint) {
    // Empty rather than zero, so callers can choose their own fallback.
    if (!PlayerCamera::Instance) return std::nullopt;
    return CanvasPoints::WindowToLocal(rect, PlayerCamera::Instance->GetCamera().WorldToWindow(stagePoint));
}

std::optional<Vec3> StageCanvasPoints::ToCanvasWorld(const SceneObject& rect, Vec3 stagePoint) {
    if (!PlayerCamera::Instance) return std::nullopt;
    return CanvasPoints::WindowToWorld(rect, PlayerCamera::Instance->GetCamera().WorldToWindow(stagePoint));
}

}  // namespace rm
