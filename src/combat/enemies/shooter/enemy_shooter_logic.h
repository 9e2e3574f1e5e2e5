#pragma once

#include "combat/skills/i_skill_caster.h"
#include "engine/scene/component.h"

namespace rm {

class EnemyShooterKillable;
class FloatVariable;
class SkillBase;
namespace CustomVariables {
class StageSOVariable;
}

/// A shooter's gun. Once its flight has arrived it aims its skill at the hero, arms it from the stage's enemy damage
/// and from then on starts a cast every frame it can, which the skill's own casting and cooldown pace. A dead
/// shooter's cast under way is cancelled, so that it never fires from beyond the grave.
class EnemyShooterLogic final : public Component, public ISkillCaster {
public:
    Ref<EnemyShooterKillable> killable;
    /// A damage skill, or a sequence of them.
    Ref<SkillBase> skill;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    /// A factor on the stage's enemy damage.
    Ref<FloatVariable> enemyAttackVariable;

    bool IsAttacking() const { return isAttacking; }
    void Attack();
    bool ShootingBlocked() const;

    SceneObject& Transform() const override { return Object(); }

private:
    void OnUpdate() override;
    void OnDisabled() override;

    bool isAttacking = false;
};

}  // namespace rm
