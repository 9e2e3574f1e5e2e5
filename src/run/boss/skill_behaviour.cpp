/*
 * Finds the boss above the animator on entry, subscribes to both of the skill's endings and starts
 * the cast; either ending plays the weighted pick, when there is one, and leaving the state
 * cancels the skill.
 */
#include "run/boss/skill_behaviour.h"

#include "combat/skills/skill_base.h"
#include "engine/anim/animator.h"
#include "engine/scene/scene_object.h"
#include "run/boss/boss.h"

namespace rm {

SkillBehaviour::SkillBehaviour(const Settings& settings) : skillID(settings.skillID) {
    if (settings.next) stateChanger.emplace(*settings.next);
}

void SkillBehaviour::OnStateEnter(Animator& stateAnimator, const AnimatorState& /*state*/) {
    animator = &stateAnimator;
    const Ref<Boss> boss = stateAnimator.Object().FindInParents<Boss>();
    if (!boss) return;
    skillUsing = &boss->GetSkill(skillID);
    skillUsing->SetTarget(boss->Target);
    // Both are subscribed before the cast starts, so a skill that ends inside StartCasting is
    // still heard.
    skillUsing->OnCompleted.Add(this, &SkillBehaviour::SkillOver);
    skillUsing->OnCanceled.Add(this, &SkillBehaviour::SkillOver);
    skillUsing->StartCasting(*boss);
}

void SkillBehaviour::SkillOver() {
    if (stateChanger && animator) stateChanger->ChangeState(*animator);
}

void SkillBehaviour::OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {
    if (!skillUsing) return;
    // Cleared and unsubscribed before the cancel, so an ending raised inside Cancel cannot reach
    // SkillOver and pick another state.
    const Ref<SkillBase> skill = skillUsing;
    skillUsing = nullptr;
    skill->OnCompleted.Remove(this);
    skill->OnCanceled.Remove(this);
    skill->Cancel(true, true);
}

}  // namespace rm
