#pragma once

namespace rm {

class SkillBase;

/// Gives a skill the hero's numbers: a damage skill deals its multiplier x `damage` with the two critical values; an
/// orchestrator passes them to every step's skill in step order, deactivated steps too; any other skill, or none,
/// is left alone. How the battle system, the turret and the drones arm what they fire.
void UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance, float criticalMultiplier);

}  // namespace rm
