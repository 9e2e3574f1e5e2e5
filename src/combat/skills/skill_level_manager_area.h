#pragma once

#include "combat/skills/skill_level_manager.h"

namespace rm {

/// Casts an area skill where its target stands: as a cast starts on a target, the skill's object moves onto it, so
/// that a strike's marker and its blow, or a blast, come down on the enemy rather than on the hero who carries it.
class SkillLevelManagerArea final : public SkillLevelManager {
public:
    void OnStartedCastingSkill(SkillBase& startedSkill) override;
};

}  // namespace rm
