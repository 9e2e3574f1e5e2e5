/*
 * Sizes and places the camera when enabled, and again whenever the screen is resized.
 */
#include "startup/fit_to_art_width.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"

namespace rm {

void FitToArtWidth::OnEnabled() {
    Fit();
    Screen::OnResized.Add(this, &FitToArtWidth::Fit);
}

void FitToArtWidth::Fit() {
    Camera& camera = Object().Get<Camera>();
    const PixelRect viewport = Screen::Viewport();
    // The size is half the view's height: 1080 by 1920 pixels gives 9.6, and centring the camera
    // at that height puts the lower edge at 0.
    camera.SetOrthographicSize(artWidth * viewport.height / viewport.width / 2);
    Object().SetPosition({0, camera.OrthographicSize(), cameraDepth});
}

}  // namespace rm
