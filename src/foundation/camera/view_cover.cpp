/*
 * Scales and places a sprite so that it fills the main camera's view, once at the start and again
 * in every late update.
 */
#include "foundation/camera/view_cover.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace rm {

void ViewCover::OnStarted() {
    Cover();
}

void ViewCover::OnLateUpdate() {
    Cover();
}

void ViewCover::Cover() {
    if (!renderer) renderer = Object().Get<SpriteRenderer>();
    const Ref<Camera> camera = Camera::Main();
    const Sprite* sprite = renderer->sprite;
    // A sprite without width or height would make the scale below a division by zero.
    if (!camera || !sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return;
    const Rect view = camera->ViewRect();
    const Vec2 size = sprite->Size() / renderer->pixelsPerUnit;
    // A sprite 512 pixels wide at 100 pixels per unit measures 5.12 units, so a view 10.24 wide
    // needs a scale of 2.
    const Vec2 scale = view.Size() / size;
    SceneObject& object = Object();
    object.SetLocalScale({scale.x, scale.y, 1});
    // The pivot need not be the picture's middle, which is what lies on the view's.
    const Vec2 middle = view.Center() - (Vec2(0.5f) - sprite->Pivot()) * view.Size();
    // With a pivot of (0.5, 0) and a view 10 high centred on 0, y comes to -5, the lower edge.
    // Depth stays as it was.
    object.SetPosition({middle.x, middle.y, object.Position().z});
}

}  // namespace rm
