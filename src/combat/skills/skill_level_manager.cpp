/*
 * Casts one skill whenever it is ready and its category's spacing allows. The target is chosen
 * only once the cast has started, when the skill calls back into `OnStartedCastingSkill`.
 */
#include "combat/skills/skill_level_manager.h"

#include "combat/damage/killable_object.h"
#include "combat/skills/skill_base.h"
#include "combat/skills/skill_cast_desync_buffer_manager.h"
#include "combat/targeting/target_finder.h"

namespace rm {

SkillLevelManager& SkillLevelManager::SetTargetType(TargetType type) {
    targetType = type;
    return *this;
}

SkillLevelManager& SkillLevelManager::SetBufferCategoryType(ActiveBufferCategory category) {
    bufferCategory = category;
    return *this;
}

SkillLevelManager& SkillLevelManager::SetTargetFinder(Ref<TargetFinder> finder) {
    targetFinder = finder;
    return *this;
}

SkillLevelManager& SkillLevelManager::SetOnWillUseCallback(WillUse callback) {
    onWillUse = std::move(callback);
    return *this;
}

// Without auto-recast, each new cast has to come through `UpdateTryCasting` and its spacing.
void SkillLevelManager::StartShooting() const {
    skill->autoRecast = false;
}

void SkillLevelManager::StopShooting() const {
    skill->Cancel(true, true);
}

bool SkillLevelManager::UpdateTryCasting() {
    // Tested first, because a yes from the buffer books a slot that a busy skill could not use.
    if (!skill->IsReadyToCast()) return false;
    if (!SkillCastDesyncBufferManager::TryCast(bufferCategory, *this)) return false;
    return skill->StartCasting(*this);
}

void SkillLevelManager::OnStartedCastingSkill(SkillBase& startedSkill) {
    const Ref<KillableObject> target = targetFinder->FindTarget(targetType);
    if (!target) {
        // The skill is casting at this point, so the cancel must ignore that; the normal cooldown
        // then delays the next search.
        startedSkill.Cancel(false, true);
        return;
    }
    startedSkill.SetTarget(&target->Object());
    if (onWillUse) onWillUse(startedSkill, target);
}

}  // namespace rm
