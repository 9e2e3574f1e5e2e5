/*
 * Starts the gun's orchestrator and aims its shots. The orchestrator starts every step's skill
 * with this same manager as caster, so `OnStartedCastingSkill` hears of both and aims only for the
 * steps.
 */
#include "combat/skills/skill_level_manager_gun.h"

#include "combat/damage/killable_object.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/targeting/target_finder.h"

namespace rm {

SkillLevelManagerGun& SkillLevelManagerGun::SetTargetFinder(Ref<TargetFinder> finder) {
    targetFinder = finder;
    return *this;
}

SkillLevelManagerGun& SkillLevelManagerGun::SetTarget(Ref<KillableObject> manualTarget) {
    target = manualTarget;
    return *this;
}

SkillLevelManagerGun& SkillLevelManagerGun::SetOnWillFireCallback(WillFire callback) {
    onWillFire = std::move(callback);
    return *this;
}

SkillLevelManagerGun& SkillLevelManagerGun::SetReloadTime(float value) {
    skill->cooldown = value;
    return *this;
}

SkillLevelManagerGun& SkillLevelManagerGun::SetAmmoQuantity(int quantity) {
    // With a quantity of 3 the loop count is 2, and `EndPass` completes at the third pass; with 1
    // the loop is switched off.
    const int extraPasses = quantity - 1;
    if (extraPasses <= 0) {
        skill->loopEndType = LoopEndType::NONE;
    } else {
        skill->ConfigureLoop(LoopEndType::RESTART, extraPasses);
    }
    return *this;
}

void SkillLevelManagerGun::StartShooting() const {
    skill->autoRecast = false;
}

void SkillLevelManagerGun::StopShooting() const {
    skill->Cancel(true, true);
}

bool SkillLevelManagerGun::UpdateTryCasting() {
    if (!skill->IsReadyToCast()) return false;
    return skill->StartCasting(*this);
}

void SkillLevelManagerGun::OnStartedCastingSkill(SkillBase& startedSkill) {
    if (&startedSkill == skill.Get()) return;
    if (!targetFinder) {
        if (onWillFire) onWillFire(startedSkill, nullptr);
        return;
    }
    // A hand-picked enemy holds even once destroyed: its shots are skipped, not turned on another.
    const bool aimedByHand = target.Lifetime() != Handle{};
    // A destroyed hand-picked enemy keeps its lifetime handle but tests empty, so it reaches the
    // cancel below and not the finder.
    const Ref<KillableObject> aim = aimedByHand ? target : targetFinder->FindTarget(targetType);
    if (!aim) {
        startedSkill.Cancel(true, true);
        return;
    }
    // The aim is stored on the orchestrator, not on the step's skill; the callback carries it to
    // the shot starting now.
    skill->SetTarget(&aim->Object());
    if (onWillFire) onWillFire(startedSkill, aim);
}

}  // namespace rm
