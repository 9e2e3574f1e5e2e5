#include "startup/splash_scene.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "startup/fit_to_art_width.h"

namespace rm {
namespace {

constexpr float titleSize = 180;
constexpr float titleOutline = 16;
/// The title hangs in the sky, clear of the land, at any of the game's aspects.
constexpr float titleFromTop = 300;

void PlaceTitle(SceneBuilder& scene) {
    const Builder canvas = scene.Root("canvas").Size({1, 1});
    canvas.Add<Canvas>();
    Text& title = canvas.Box("title").Pin(Anchor::Top, {0, -titleFromTop}).Size({1000, 260}).Add<Text>();
    title.raycastTarget = false;
    title.style.weight = FontWeight::Black;
    title.style.fontSize = titleSize;
    title.style.autoSize = true;
    title.style.maxSize = titleSize;
    title.style.wrap = false;
    title.style.horizontal = HorizontalAlignment::Center;
    title.style.vertical = VerticalAlignment::Middle;
    title.style.outlineWidth = titleOutline;
    // A touch of warmth towards the foot of the letters, like evening light.
    title.style.gradient = true;
    title.style.gradientBottom = Color::Hex(0xfff1c9);
    title.SetText("Ravelmoor");
}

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
    PlaceTitle(scene);
}

}  // namespace

void DefineSplashScene() {
    Scenes::Define(splashSceneName, BuildSplash);
}

}  // namespace rm
