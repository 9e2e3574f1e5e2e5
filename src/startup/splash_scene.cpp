#include "startup/splash_scene.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"

namespace rm {
namespace {

/// The artwork is 1080 units wide, and so is the screen: at 100 units to a world unit the view is this wide.
constexpr float artWidth = 10.8f;

/// Keeps the view as wide as the artwork with its lower edge at y = 0, so that the land stays in view and a taller
/// screen shows more sky.
class FitToArtWidth final : public Component {
    void OnEnabled() override {
        Fit();
        Screen::OnResized.Add(this, &FitToArtWidth::Fit);
    }

    void Fit() {
        Camera& camera = Object().Get<Camera>();
        const PixelRect viewport = Screen::Viewport();
        camera.SetOrthographicSize(artWidth * viewport.height / viewport.width / 2);
        Object().SetPosition({0, camera.OrthographicSize(), cameraDepth});
    }

    static constexpr float cameraDepth = -10;
};

void BuildSplash(SceneBuilder& scene) {
    Builder camera = scene.Root("camera");
    camera.Add<Camera>();
    camera.Add<FitToArtWidth>();

    const auto place = [&](const char* name, const char* art, int order) {
        const Sprite& sprite = Sprite::Get(art);
        // Standing on the lower edge, across the middle.
        const Vec2 offset = (Vec2(0.5f, 0) - sprite.Pivot()) * sprite.Size() / 100.0f;
        auto& renderer = scene.Root(name).At(-offset.x, -offset.y).Add<SpriteRenderer>();
        renderer.sprite = &sprite;
        renderer.sortingOrder = order;
    };
    place("backdrop", "splash/backdrop", 0);
    place("foreground", "splash/foreground", 1);
}

}  // namespace

void DefineSplashScene() {
    Scenes::Define(splashSceneName, BuildSplash);
}

}  // namespace rm
