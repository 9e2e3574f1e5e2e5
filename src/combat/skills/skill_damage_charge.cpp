/*
 * Shows the marker as casting starts; the animation's call later starts a routine that moves the
 * caster and then completes the skill.
 */
#include "combat/skills/skill_damage_charge.h"

#include "combat/skills/skill_telegraph.h"
#include "engine/routine/wait.h"
#include "engine/tween/tween.h"

namespace rm {

void SkillDamageCharge::OnChargeComplete() {
    if (SkillCaster()) StartRoutine(Lunge(&SkillCaster()->Transform()));
}

void SkillDamageCharge::OnCastingSkill() {
    telegraph->Show().Charge(castTime);
}

Routine SkillDamageCharge::Lunge(Ref<SceneObject> caster) {
    // Read before the dip, so the last move returns there; the whole lunge takes 1.3 seconds.
    const float restY = caster->LocalPosition().y;
    co_await Tween::MoveLocalY(*caster, lungeLocalY, lungeSeconds).SetEase(Ease::InExpo);
    co_await Seconds(holdSeconds);
    co_await Tween::MoveLocalY(*caster, restY, returnSeconds);
    CompleteSkill();
}

}  // namespace rm
