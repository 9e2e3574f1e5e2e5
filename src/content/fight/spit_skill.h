#pragma once

#include "combat/skills/skill_damage.h"

namespace rm {

/// The spitter's gob: as its cast ends it lands on whatever it was aimed at, then the skill is done.
class SpitSkill final : public SkillDamage {
private:
    void OnCastSkill() override;
};

}  // namespace rm
