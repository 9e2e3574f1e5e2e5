/*
 * Sets damage values on a skill, calling itself for each step of an orchestrator, so nested ones
 * are reached too. Damage is worked out afresh from the multiplier, so repeated calls do not
 * compound: 0.5 x 40 gives 20 each time.
 */
#include "combat/skills/skill_damage_values.h"

#include "combat/skills/skill_damage.h"
#include "combat/skills/skill_orchestrator.h"

namespace rm {

void UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance, float criticalMultiplier) {
    if (auto* damaging = dynamic_cast<SkillDamage*>(skill)) {
        DamageSourceValues& values = damaging->SourceValues();
        values.damage = damaging->DamageMultiplier() * damage;
        values.criticalChance = criticalChance;
        values.criticalMultiplier = criticalMultiplier;
    } else if (const auto* orchestrator = dynamic_cast<SkillOrchestrator*>(skill)) {
        orchestrator->ForEachSequenceStepSkill(
            [&](SkillBase& step) { UpdateDamageAndCritical(&step, damage, criticalChance, criticalMultiplier); });
    }
}

}  // namespace rm
