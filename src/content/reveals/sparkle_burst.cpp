/*
 * Plays a burst of images with tweens. OnCreated makes the sparkles once as children; OnEnabled
 * puts those children back at the centre and sends them out again, so switching on repeatedly
 * makes no new objects. It expects an Image on each child, so nothing else belongs under this
 * object.
 */
#include "content/reveals/sparkle_burst.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/builder.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace rm {
namespace {

constexpr float sparkleSide = 64;

}  // namespace

void SparkleBurst::OnCreated() {
    const Builder self(Object());
    for (int i = 0; i < sparkles; ++i) {
        Image& image = self.Box("sparkle_" + std::to_string(i)).Size(Vec2(sparkleSide)).Add<Image>();
        image.sprite = &Sprite::Get("ui/sparkle");
        image.raycastTarget = false;
    }
}

void SparkleBurst::OnEnabled() {
    for (int i = 0; i < Object().ChildCount(); ++i) {
        SceneObject& sparkle = Object().Child(i);
        Image& image = sparkle.Get<Image>();
        // Moving and scaling are tweens of the object and fading is one of the image, so both are
        // killed. Otherwise a burst restarted within 0.8 seconds would fight the old one.
        Tweens::Kill(&sparkle);
        Tweens::Kill(&image);
        // Every other sparkle flies shorter and smaller, so that the ring reads as a scatter.
        const bool near = i % 2 == 1;
        // The product is already a float when it is divided, so no step is lost to rounding.
        // Sparkle 7 of 14 gets pi, straight left, and being odd it flies 0.65 * 420 = 273.
        const float angle = 2 * std::numbers::pi_v<float> * i / sparkles;
        const float distance = reach * (near ? 0.65f : 1);
        sparkle.SetLocalPosition({0, 0, 0});
        sparkle.SetLocalScale(near ? 0.7f : 1.1f);
        image.color = color;
        Tween::MoveLocal(sparkle, {std::cos(angle) * distance, std::sin(angle) * distance, 0}, seconds)
            .SetEase(Ease::OutCubic);
        Tween::Scale(sparkle, 0.2f, seconds).SetEase(Ease::InQuad);
        Tween::Fade(image, 0, seconds).SetEase(Ease::InQuad);
    }
}

}  // namespace rm
