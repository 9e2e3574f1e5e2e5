/*
 * Moves a starting area skill onto its target in x and y, while the skill's object keeps its own
 * z.
 */
#include "combat/skills/skill_level_manager_area.h"

#include "combat/skills/skill_base.h"

namespace rm {

void SkillLevelManagerArea::OnStartedCastingSkill(SkillBase& startedSkill) {
    // Goes first, because the checks below read its outcome.
    SkillLevelManager::OnStartedCastingSkill(startedSkill);
    if (startedSkill.WasCanceled() || !startedSkill.Target()) return;
    const Vec3 at = startedSkill.Target()->Position();
    startedSkill.Object().SetPosition({at.x, at.y, startedSkill.Object().Position().z});
}

}  // namespace rm
