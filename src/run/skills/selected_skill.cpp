/*
 * Searches and totals the run's taken skills by scanning the shared entry list.
 */
#include "run/skills/selected_skill.h"

#include <algorithm>

namespace rm {
namespace {

bool IsTurretPattern(const SkillDefinition* skill) {
    return dynamic_cast<const SkillDefinitionTurretPattern*>(skill) != nullptr;
}

}  // namespace

// Any turret pattern finds the entry that holds a turret pattern, whichever one that is; other
// skills match by address, not by contents. Null means not taken yet.
std::shared_ptr<SelectedSkill> SelectedSkillData::FindIfExists(const SkillDefinition& skill) const {
    const bool pattern = IsTurretPattern(&skill);
    const auto found = std::ranges::find_if(selectedSkills, [&](const std::shared_ptr<SelectedSkill>& entry) {
        return pattern ? IsTurretPattern(entry->Skill().Get()) : entry->Skill().Get() == &skill;
    });
    return found == selectedSkills.end() ? nullptr : *found;
}

int SelectedSkillData::CountTotalLevels() const {
    int total = 0;
    for (const std::shared_ptr<SelectedSkill>& entry : selectedSkills) total += entry->Level();
    return total;
}

}  // namespace rm
