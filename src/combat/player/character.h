#pragma once

#include "engine/scene/component.h"

namespace rm {

class Animator;
class BlinkVisuals;
class Sprite;
class SpriteRenderer;

/// The hero's visual rig, on the template of each look the loadout can give him: the parts that aiming, recoil, the
/// muzzle flash and the hit flash move, and the sprites that equipment swaps.
class Character final : public Component {
public:
    Ref<SpriteRenderer> headSpriteRenderer;
    Ref<SpriteRenderer> gunSpriteRenderer;
    Ref<SceneObject> armGroupTransform;
    Ref<SceneObject> shoulderLeftTransform;
    Ref<SceneObject> recoilTargetTransform;
    Ref<SceneObject> gunTipTransform;
    Ref<Animator> anim;
    Ref<rm::BlinkVisuals> blinkVisuals;

    void ChangeHead(const Sprite* sprite) const;
    void ChangeGun(const Sprite* sprite) const;

    /// Turned to aim.
    const Ref<SceneObject>& ArmGroupTransform() const { return armGroupTransform; }
    const Ref<SceneObject>& ShoulderLeftTransform() const { return shoulderLeftTransform; }
    /// Punched back on each shot.
    const Ref<SceneObject>& RecoilTargetTransform() const { return recoilTargetTransform; }
    /// Where shots and flashes start.
    const Ref<SceneObject>& GunTipTransform() const { return gunTipTransform; }
    const Ref<Animator>& GetAnimator() const { return anim; }
    const Ref<rm::BlinkVisuals>& BlinkVisuals() const { return blinkVisuals; }
};

}  // namespace rm
