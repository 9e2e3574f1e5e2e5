/*
 * Plays an authored shake as a position tween, once the target's running tweens have been brought
 * to their end.
 */
#include "foundation/camera/shake.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {

void Shake::Exec(SceneObject* target) const {
    if (!target) return;
    Tweens::Complete(*target);
    Tween::ShakePosition(*target, strength, duration, vibrato, randomness, true);
}

}  // namespace rm
