#pragma once

#include "combat/projectiles/body_projectile.h"

namespace rm {

class Collider;
class Sprite;
class SpriteRenderer;

/// The piercing bolt: turned along its flight, it crosses the field hitting everything it touches, and ends at the
/// top edge or by its lifetime. Its factory sizes its collider, a box or a ball.
class ProjectilePierce final : public BodyProjectile {
public:
    Ref<Collider> col;
    Ref<SpriteRenderer> visual;
    Ref<SpriteRenderer> visualShadow;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;
    /// On the visual and its shadow.
    void SetSprite(const Sprite* sprite) const;
};

}  // namespace rm
