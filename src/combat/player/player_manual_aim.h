#pragma once

#include <array>

#include "engine/physics/collision_layers.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace rm {

class KillableObject;
class SpriteRenderer;

/// Lets the player tap an enemy to make it the gun's target, marked by a reticle, while the hero shoots: the battle
/// system enables it for the fight and reads the choice every frame. Tapping the chosen enemy again, or empty
/// ground, lets it go; tapping a collider that cannot be hurt keeps the choice. A chosen enemy that dies or leaves
/// is let go in the next frame.
class PlayerManualAim final : public Component {
public:
    static constexpr float rayLength = 100;

    /// The reticle, shown on the chosen enemy.
    Ref<SpriteRenderer> targetRenderer;
    LayerMask enemyLayer = LayerMask::Everything();

    Ref<KillableObject> GetKillableObject() const { return enemySelected; }

private:
    void OnDisabled() override { ResetTarget(); }
    void OnUpdate() override;

    void FollowSelection();
    void Pick(Vec2 windowPoint);
    void Select(KillableObject& enemy);
    void ResetTarget();

    Ref<KillableObject> enemySelected;
    std::array<RayHit, 1> hitBuffer;
};

}  // namespace rm
