#pragma once

#include "combat/skills/skill_damage.h"
#include "engine/routine/routine.h"

namespace rm {

class Animator;
class SkillTelegraph;

/// A lunge of its caster: it marks the ground while it charges, and its template's animation sets off the lunge,
/// which dips the caster and brings it back before the skill completes. It deals no damage of its own.
class SkillDamageCharge final : public SkillDamage {
public:
    static constexpr float lungeLocalY = -2;
    static constexpr float lungeSeconds = 0.3f;
    static constexpr float holdSeconds = 0.5f;
    static constexpr float returnSeconds = 0.5f;

    Ref<SkillTelegraph> telegraph;
    Ref<Animator> anim;

    /// Called by the template's animation.
    void OnChargeComplete();

private:
    void OnCastingSkill() override;
    Routine Lunge(Ref<SceneObject> caster);
};

}  // namespace rm
