#pragma once

#include <array>

#include "combat/skills/skill_damage.h"
#include "engine/physics/collision_layers.h"

namespace rm {

class Collider;
class ParticleSystem;
class SkillTelegraph;

/// A blast around the skill when its cast ends, at most ten targets, hurting less with distance: the full damage at
/// the centre, `fallofMinDmgPercent` of it at the edge, linear in the squared distance between. Bombs set it off too.
///
/// Its effect and marker are scaled by the radius from the authored scale of the first explosion that played, which
/// every explosion template must therefore share.
class SkillDamageExplosion final : public SkillDamage {
public:
    static constexpr int hitBufferSize = 10;

    float fallofMinDmgPercent = 0;
    float explosionRadius = 0;
    LayerMask layersToHit;
    Ref<ParticleSystem> explosionParticleSystem;
    bool useTelegraph = false;
    Ref<SkillTelegraph> telegraph;

    /// The damage a target at `squaredDistance` from the centre takes of `damage`, before the strategy.
    float DamageAt(float damage, float squaredDistance) const;

private:
    void OnCastingSkill() override;
    void OnCastSkill() override;
    void OnCancelSkill(bool ignoreCooldown, bool ignoreCasting) override;

    static inline float baseExplosionEffectsScale = 0;
    static inline float baseTelegraphScale = 0;

    std::array<Ref<Collider>, hitBufferSize> hitBuffer;
};

}  // namespace rm
