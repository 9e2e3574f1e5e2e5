/*
 * Hands the canvas the player camera once, on start, so `PlayerCamera::Instance` must be set by
 * then.
 */
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "foundation/camera/player_camera.h"

namespace rm {

void PlayerCameraReferenceToCanvas::OnStarted() {
    Object().Get<Canvas>().SetCamera(&PlayerCamera::Instance->GetCamera());
}

}  // namespace rm
