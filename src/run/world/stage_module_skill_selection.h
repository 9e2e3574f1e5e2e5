#pragma once

#include <vector>

#include "run/world/stage_module.h"

namespace rm {

class ISkillSelectionGate;
class ISkillWinnerSource;
class SkillDefinition;

/// A stage module that carries a pair of skill gates. Once its gate sprite comes into view every gate shows, each
/// offering one skill: the authored pair when overridden, else the pair the run's skill pool draws. Taking one gate
/// hides the others.
class StageModuleSkillSelection final : public StageModule {
public:
    bool overrideSkills = false;
    Ref<SkillDefinition> overrideLeftSkillDefinition;
    Ref<SkillDefinition> overrideRightSkillDefinition;
    std::vector<Ref<ISkillSelectionGate>> skillSelectionGates;
    /// The run's skill pool; needed unless the skills are overridden.
    Ref<ISkillWinnerSource> skillSelectionSystem;

    const std::vector<Ref<ISkillSelectionGate>>& GetSkillSelectionPickups() const { return skillSelectionGates; }
    void HideOtherGatesExcept(const ISkillSelectionGate& taken) const;
    void OnSkillSelectionSpriteEnterFrustrum() const;

private:
    void OnCreated() override;
};

}  // namespace rm
