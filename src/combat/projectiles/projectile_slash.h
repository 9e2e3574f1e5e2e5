#pragma once

#include <array>

#include "combat/projectiles/damaging_projectile.h"
#include "engine/physics/collision_layers.h"
#include "foundation/channels/variables.h"

namespace rm {

class SpriteRenderer;

/// A travelling blade: it moves in a straight line and strikes what lies in a small ball ahead of it. While the last
/// target it struck lives it strikes again only every `damageInterval` seconds; when that target died or cannot be
/// hurt, it strikes again on the very next frame. It ends off either edge of the screen, or by its lifetime.
class ProjectileSlash final : public DamagingProjectile {
public:
    static constexpr int overlapBufferSize = 20;

    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> bottomScreenHeightWorldUnit;
    Ref<SpriteRenderer> visual;
    Ref<SpriteRenderer> shadowVisual;
    float detectionRadius = 0.62f;
    Vec3 detectionCenterOffset{0, 0, 0.5f};
    LayerMask detectionLayerMask;
    float damageInterval = 0;

    void Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> source) override;

private:
    void OnEnabled() override;
    void OnUpdate() override;
    bool IsOffScreen() const;
    void Strike();

    std::array<Ref<Collider>, overlapBufferSize> overlapResults;
    float nextDamageTime = 0;
    bool hittingTarget = false;
    Vec3 direction{0};
};

}  // namespace rm
