/*
 * Chains two tweens, the second started when the first completes, and ends by switching the object
 * off rather than destroying it.
 */
#include "run/boss/boss_item_drop.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace rm {

void BossItemDrop::Drop(Vec3 spawn, Vec3 landing, Ref<SceneObject> target) {
    Object().SetPosition(spawn);
    Object().SetActive(true);
    Tween::Move(Object(), landing, spillSeconds).OnComplete([this, target] { FlyTo(target); });
}

void BossItemDrop::FlyTo(Ref<SceneObject> target) {
    if (!target) {
        Object().SetActive(false);
        return;
    }
    // The position is read once, as the flight starts; a target that moves later is not followed.
    Tween::Move(Object(), target->Position(), flySeconds).SetEase(Ease::InQuad).OnComplete([this] {
        Object().SetActive(false);
    });
}

}  // namespace rm
