#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/random_weighted.h"
#include "run/skills/selected_skill.h"
#include "run/world/i_skill_selection_gate.h"

namespace rm {

class SkillDefinitionDrone;
class SkillSelectionConfig;

/// Keeps the run's pool of gate skills, draws each pair of offers and announces every skill the hero walks through.
/// One lives in a run's scene; the pool, the drones taken and the list of skills taken start afresh with it.
///
/// A pair holds two different skills, at most one of them a penalty. A skill leaves the pool once taken as often as
/// it may appear, and once four different drones are owned no other drone is offered again. A draw from a pool too
/// small for two offers leaves the missing offer empty.
class SkillSelectionSystem final : public Component, public ISkillWinnerSource {
public:
    static constexpr int dronesAllowed = 4;

    /// The one created last.
    static inline Ref<SkillSelectionSystem> instance;
    /// A skill was taken; its level is already raised.
    static inline Event<const std::shared_ptr<SelectedSkill>&> OnSelectedSkill;

    Ref<SkillSelectionConfig> config;
    Ref<SelectedSkillData> selectedSkillData;

    /// The pair of offers, overwriting the last pair.
    std::array<Ref<SkillDefinition>, 2> SelectWinnerSkills() override;
    /// Throws `std::invalid_argument` without a definition.
    void SelectSkill(Ref<SkillDefinition> skillDefinition);

    RandomWeighted<Ref<SkillDefinition>>& SkillsAvailable() { return skillsAvailable; }
    const std::vector<Ref<SkillDefinitionDrone>>& DronesSelected() const { return dronesSelected; }

private:
    void OnCreated() override;
    void OnDestroyed() override;

    RandomWeighted<Ref<SkillDefinition>> skillsAvailable;
    std::array<Ref<SkillDefinition>, 2> skillsDrawnBuffer{};
    std::vector<Ref<SkillDefinitionDrone>> dronesSelected;
};

}  // namespace rm
