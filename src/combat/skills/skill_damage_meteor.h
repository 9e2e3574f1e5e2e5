#pragma once

#include <array>

#include "combat/skills/skill_damage.h"
#include "engine/physics/collision_layers.h"

namespace rm {

class Collider;
class SkillTelegraph;

/// Marks the ground while it charges, then strikes what stands in the marked circle when its effect ends: at most
/// three targets. A cancelled meteor leaves its marker to finish by itself.
class SkillDamageMeteor final : public SkillDamage {
public:
    static constexpr int hitBufferSize = 3;
    /// The depth of the ground plane, where the strike is tested.
    static constexpr float groundDepth = -2.2f;

    Ref<SkillTelegraph> telegraph;
    float hitRadius = 0;
    LayerMask hitLayers;

private:
    void OnCastingSkill() override;
    void OnCompleteSkill() override;

    std::array<Ref<Collider>, hitBufferSize> hitBuffer;
};

}  // namespace rm
