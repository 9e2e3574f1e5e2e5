/*
 * Sets up a scene's camera and stands sprites on the world's ground line, y = 0.
 */
#include "content/ground_art.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "startup/fit_to_art_width.h"

namespace rm {
namespace {

constexpr float unitsPerWorldUnit = 100;

}  // namespace

void AddArtCamera(SceneBuilder& scene) {
    const Builder camera = scene.Root("camera");
    camera.Add<Camera>();
    camera.Add<FitToArtWidth>();
}

void PlaceOnGround(SceneBuilder& scene, const char* name, const char* art, int order) {
    const Sprite& sprite = Sprite::Get(art);
    // Measures from the pivot to the bottom middle: a 1000 by 400 sprite with a centred pivot
    // gives (0, -2), so its root goes to y = 2.
    const Vec2 offset = (Vec2(0.5f, 0) - sprite.Pivot()) * sprite.Size() / unitsPerWorldUnit;
    auto& renderer = scene.Root(name).At(-offset.x, -offset.y).Add<SpriteRenderer>();
    renderer.sprite = &sprite;
    renderer.sortingOrder = order;
}

}  // namespace rm
