#pragma once

#include <array>

#include "engine/core/ref.h"

namespace rm {

class SkillDefinition;
class StageModuleSkillSelection;

/// What a skill-selection module needs of the gates it carries: the hero walks through one of the pair and takes
/// the skill it shows.
class ISkillSelectionGate {
public:
    virtual ~ISkillSelectionGate() = default;
    virtual void SetStageModuleSkillSelection(StageModuleSkillSelection& module) = 0;
    virtual void SetWinner(Ref<SkillDefinition> winner) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Where a module's pair of offers comes from: the run's skill pool.
class ISkillWinnerSource {
public:
    virtual ~ISkillWinnerSource() = default;
    virtual std::array<Ref<SkillDefinition>, 2> SelectWinnerSkills() = 0;
};

}  // namespace rm
