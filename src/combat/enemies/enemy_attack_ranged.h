#pragma once

#include "combat/skills/i_skill_caster.h"
#include "engine/scene/component.h"

namespace rm {

class FloatVariable;
class SkillDamage;
namespace CustomVariables {
class StageSOVariable;
}

/// An enemy's attack from afar: at the attack clip's hit frame, `Attack` aims the enemy's damage skill at the hero
/// and starts it. The skill's own cycle carries the blow; this caster hears nothing of it.
class EnemyAttackRanged final : public Component, public ISkillCaster {
public:
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<FloatVariable> enemyAttackModifier;
    Ref<SkillDamage> skill;

    void Attack();

    SceneObject& Transform() const override { return Object(); }
};

}  // namespace rm
