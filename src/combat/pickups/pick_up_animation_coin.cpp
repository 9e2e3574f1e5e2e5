/*
 * Flies the coin's visual by tweening a single number, `animationTime`, from 0 to 1. Each update
 * blends the starting point with the picker's present position, so the flight bends after a moving
 * hero and still ends on him.
 */
#include "combat/pickups/pick_up_animation_coin.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace rm {

void PickUpAnimationCoin::OnCreated() {
    // Noted before the first flight, as `Follow` moves the visual in world space and its place
    // under the coin would otherwise be lost.
    restLocalPosition = visual->LocalPosition();
}

void PickUpAnimationCoin::OnEnabled() {
    // The last flight hid the visual, far from the coin; a reused coin would lie there unseen.
    visual->SetActive(true);
    visual->SetLocalPosition(restLocalPosition);
}

void PickUpAnimationCoin::Play(SceneObject& picker) {
    const float height = Object().Position().y - picker.Position().y;
    const bool quartic = Random::Float(0, 1) < 0.5f;
    transformThatPickedUp = picker;
    initialVisualPosition = visual->Position();
    animationTime = 0;
    const float overshoot = std::clamp(height, overshootMin, overshootMax);
    // The height above the picker sets the length: 5 units at the default 0.1 make half a second.
    Tween::To<float>(
        this, [this] { return animationTime; }, [this](float value) { animationTime = value; }, 1.0f,
        height * baseDuration)
        .SetEase(quartic ? Ease::InQuart : Ease::InCirc, overshoot)
        .OnUpdate([this] { Follow(); })
        .OnComplete([this] { Land(); });
}

void PickUpAnimationCoin::Follow() {
    if (!transformThatPickedUp) return;
    visual->SetPosition(glm::mix(initialVisualPosition, transformThatPickedUp->Position(), animationTime));
}

void PickUpAnimationCoin::Land() {
    // Hidden before `Complete`, whose listener may send the coin back to its pool.
    visual->SetActive(false);
    Complete();
}

}  // namespace rm
