#pragma once

#include <array>
#include <memory>

#include "combat/skills/i_skill_caster.h"
#include "engine/scene/component.h"

namespace rm {

class SelectedSkill;
class SkillBase;
class SkillDefinitionDrone;
class SkillDefinitionTurretPattern;
class SkillLevelManager;
class SkillOrchestrator;
class Stat;
class StatContainerSO;
class StatTypeSO;
class TargetFinder;
class Template;
class Turret;

/// What the skill gates give the hero: a turret firing from above his head, up to four drones hovering beside him,
/// and lasting stat changes. The turret and drones carry the hero's attack and critical values, and the turret his
/// attack speed, as those stats change. Everything starts paused; the scene resumes shooting for a fight. While not
/// paused, every frame, each drone tries a cast at what the hero's finder picks, as the backpack's items do.
///
/// The turret's template carries a `Turret` on its root, which this component starts and stops. A turret pattern
/// taken past the pattern's last level keeps the last level's step.
class PlayerSkill final : public Component, public ISkillCaster {
public:
    static constexpr int droneSlots = 4;
    /// The turret and the drones hover in front of the figures.
    static constexpr float hoverDepth = -2;
    static constexpr float turretHeight = 0.5f;

    /// A drone was added; declared for the interface, never raised.
    static inline Event<SkillLevelManager&> OnDroneSpawned;

    Ref<SceneObject> turretShootOrigin;
    const Template* templateFXDroneSpawn = nullptr;
    Ref<SceneObject> objectToDronesFollow;
    std::array<Vec2, droneSlots> dronesLocalPosition{};
    const Template* turret = nullptr;
    /// The hero's, shared with the battle system.
    Ref<TargetFinder> targetFinder;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> attackStatType;
    Ref<StatTypeSO> attackSpeedStatType;
    Ref<StatTypeSO> critChanceStatType;
    Ref<StatTypeSO> critDamageStatType;

    void PauseShooting();
    void ResumeShooting();
    bool IsShootingBlocked() const { return blockShooting; }
    void UpdateDamageAndCritical(SkillBase* skillBase, float damage, float criticalChance,
                                 float criticalMultiplier) const;
    /// Only an orchestrator: its cast time and cooldown become the turret's base values / `attackSpeed`.
    void UpdateAttackSpeed(SkillBase* skillBase, float attackSpeed) const;
    /// The pierce count of a projectile skill's default factory, or of every step's skill of an orchestrator.
    void ApplyPierceAmount(SkillBase* skillBase, int pierceAmount) const;
    void OnSelectedSkill(const std::shared_ptr<SelectedSkill>& selected);

    const Ref<Turret>& TurretInstantiated() const { return turretInstantiated; }
    const std::array<Ref<SkillLevelManager>, droneSlots>& Drones() const { return skillDroneLevelManagers; }

    SceneObject& Transform() const override;

private:
    void OnCreated() override;
    void OnUpdate() override;

    void PlaceTurretAndDrones() const;
    void OnOffenceStatChanged(float oldValue, float newValue) const;
    void OnAttackSpeedChanged(float oldValue, float newValue) const;
    void ArmTurret() const;
    void TakeDrone(SkillDefinitionDrone& drone, int level);
    void StartTurret();
    void StopTurret() const;
    SkillOrchestrator& TurretOrchestrator() const;
    void TakeTurretPattern(const SkillDefinitionTurretPattern& pattern, int level) const;

    std::array<Ref<SkillDefinitionDrone>, droneSlots> skillDrones{};
    std::array<Ref<SkillLevelManager>, droneSlots> skillDroneLevelManagers{};
    Ref<Stat> attackStat;
    Ref<Stat> attackSpeedStat;
    Ref<Stat> critChanceStat;
    Ref<Stat> critDamageStat;
    bool blockShooting = true;
    Ref<Turret> turretInstantiated;
    float baseTurretCastTime = 0;
    float baseTurretCooldown = 0;
};

}  // namespace rm
