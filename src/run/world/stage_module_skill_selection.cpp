/*
 * Gives each gate a link back to its module on creation, and later hands out the skills by
 * position: the first gate gets the left or first skill, the second gate the other.
 */
#include "run/world/stage_module_skill_selection.h"

#include <array>

#include "run/skills/skill_definition.h"
#include "run/world/i_skill_selection_gate.h"

namespace rm {

void StageModuleSkillSelection::OnCreated() {
    // The base call wires the view events, which this override would otherwise drop.
    StageModule::OnCreated();
    for (const Ref<ISkillSelectionGate>& gate : skillSelectionGates) gate->SetStageModuleSkillSelection(*this);
}

void StageModuleSkillSelection::OnSkillSelectionSpriteEnterFrustrum() const {
    for (const Ref<ISkillSelectionGate>& gate : skillSelectionGates) gate->Show();
    // With the override on, the pool is not asked and may be unset.
    const std::array<Ref<SkillDefinition>, 2> winners =
        overrideSkills ? std::array{overrideLeftSkillDefinition, overrideRightSkillDefinition}
                       : skillSelectionSystem->SelectWinnerSkills();
    // The shorter list sets the limit, so a single gate takes just the first skill.
    for (std::size_t i = 0; i < skillSelectionGates.size() && i < winners.size(); ++i) {
        skillSelectionGates[i]->SetWinner(winners[i]);
    }
}

void StageModuleSkillSelection::HideOtherGatesExcept(const ISkillSelectionGate& taken) const {
    for (const Ref<ISkillSelectionGate>& gate : skillSelectionGates) {
        // Gates are compared by address, not by the skill they show.
        if (gate.Get() != &taken) gate->Hide();
    }
}

}  // namespace rm
