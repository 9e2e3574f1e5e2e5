/*
 * Creates the turret once, passes the hero's stats on to the turret and drones, and turns selected
 * skills into turret steps, drones or stat modifiers. OnCreated caches the stats and subscribes
 * before the turret exists, so the stat handlers check for it. From then on stat events push new
 * values outward, while blockShooting decides whether drones cast and whether a new one starts.
 * skillDrones, skillDroneLevelManagers and dronesLocalPosition are parallel arrays: one index is
 * one drone's slot in all three.
 */
#include "combat/player/player_skill.h"

#include <algorithm>
#include <stdexcept>

#include "combat/player/turret.h"
#include "combat/projectiles/projectile_default_factory.h"
#include "combat/skills/skill_damage_projectile.h"
#include "combat/skills/skill_damage_values.h"
#include "combat/skills/skill_level_manager.h"
#include "combat/skills/skill_orchestrator.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "run/skills/selected_skill.h"
#include "run/skills/skill_selection_system.h"
#include "stats/stat_container_so.h"

namespace rm {

void PlayerSkill::OnCreated() {
    StatContainerSO& stats = *playerStatContainer;
    attackStat = &stats.GetStatByType(attackStatType);
    attackSpeedStat = &stats.GetStatByType(attackSpeedStatType);
    critChanceStat = &stats.GetStatByType(critChanceStatType);
    critDamageStat = &stats.GetStatByType(critDamageStatType);
    // These three share one handler that reads them all again, so it does not matter which of them
    // changed.
    for (const Ref<Stat>& stat : {attackStat, critChanceStat, critDamageStat}) {
        stat->onCurrentValueModified.Add(this, &PlayerSkill::OnOffenceStatChanged);
    }
    attackSpeedStat->onCurrentValueModified.Add(this, &PlayerSkill::OnAttackSpeedChanged);
    SkillSelectionSystem::OnSelectedSkill.Add(this, &PlayerSkill::OnSelectedSkill);

    if (!turret) throw std::invalid_argument(Object().name + ": the gate skills need a turret template");
    turretInstantiated = &Instantiate<Turret>(turret, &Object());
    // The authored timings must be saved before the first UpdateAttackSpeed overwrites them, as
    // later changes are worked out from these bases.
    baseTurretCastTime = TurretOrchestrator().castTime;
    baseTurretCooldown = TurretOrchestrator().cooldown;
    ArmTurret();
    UpdateAttackSpeed(&TurretOrchestrator(), attackSpeedStat->CurrentValue());
    if (!blockShooting) StartTurret();
    // Creation ends with the flag set and the turret stopped, so nothing fires until
    // ResumeShooting is called.
    PauseShooting();
}

SceneObject& PlayerSkill::Transform() const {
    return turretInstantiated ? turretInstantiated->Object() : Object();
}

void PlayerSkill::OnUpdate() {
    // Placement comes before the pause check, so the turret and drones keep following the hero
    // while shooting is blocked.
    PlaceTurretAndDrones();
    if (blockShooting) return;
    for (const Ref<SkillLevelManager>& drone : skillDroneLevelManagers) {
        if (drone) drone->UpdateTryCasting();
    }
}

void PlayerSkill::PlaceTurretAndDrones() const {
    if (turretInstantiated && turretShootOrigin) {
        Vec3 above = turretShootOrigin->Position() + Vec3(0, turretHeight, 0);
        // The depth is replaced, not offset: an origin at (1, 2, 5) puts the turret at (1, 2.5,
        // -2).
        above.z = hoverDepth;
        turretInstantiated->Object().SetPosition(above);
    }
    if (!objectToDronesFollow) return;
    for (std::size_t i = 0; i < skillDroneLevelManagers.size(); ++i) {
        if (!skillDroneLevelManagers[i]) continue;
        Vec3 beside = objectToDronesFollow->Position() + Vec3(dronesLocalPosition[i], 0);
        beside.z = hoverDepth;
        skillDroneLevelManagers[i]->Object().SetPosition(beside);
    }
}

void PlayerSkill::PauseShooting() {
    blockShooting = true;
    StopTurret();
    for (const Ref<SkillLevelManager>& drone : skillDroneLevelManagers) {
        if (drone) drone->StopShooting();
    }
}

void PlayerSkill::ResumeShooting() {
    blockShooting = false;
    StartTurret();
    for (const Ref<SkillLevelManager>& drone : skillDroneLevelManagers) {
        if (drone) drone->StartShooting();
    }
}

void PlayerSkill::StartTurret() {
    if (turretInstantiated) turretInstantiated->StartShooting();
}

void PlayerSkill::StopTurret() const {
    if (turretInstantiated) turretInstantiated->StopShooting();
}

// Callable only once the turret exists: OnCreated calls it after making the turret, and the later
// callers check turretInstantiated first.
SkillOrchestrator& PlayerSkill::TurretOrchestrator() const {
    return *turretInstantiated->mainSkillOrchestrator;
}

void PlayerSkill::UpdateDamageAndCritical(SkillBase* skillBase, float damage, float criticalChance,
                                          float criticalMultiplier) const {
    // The rm:: qualifier selects the free function; without it the call would find this member
    // again and recurse without end.
    rm::UpdateDamageAndCritical(skillBase, damage, criticalChance, criticalMultiplier);
}

void PlayerSkill::UpdateAttackSpeed(SkillBase* skillBase, float attackSpeed) const {
    auto* orchestrator = dynamic_cast<SkillOrchestrator*>(skillBase);
    if (!orchestrator) return;
    // Dividing the saved bases keeps changes from compounding: a base cooldown of 2 becomes 0.5 at
    // speed 4 and 2 again at speed 1. The speed is a divisor, so it must be above zero.
    orchestrator->castTime = baseTurretCastTime / attackSpeed;
    orchestrator->cooldown = baseTurretCooldown / attackSpeed;
}

// An orchestrator passes the count to each step by calling this again, so nested orchestrators are
// followed down to their projectile skills. Other skills, and projectile skills with another kind
// of factory, are left as they are.
void PlayerSkill::ApplyPierceAmount(SkillBase* skillBase, int pierceAmount) const {
    if (const auto* projectile = dynamic_cast<SkillDamageProjectile*>(skillBase)) {
        if (const Ref<ProjectileDefaultFactory> factory =
                projectile->ProjectileFactory().As<ProjectileDefaultFactory>()) {
            factory->pierceEnemiesAmount = pierceAmount;
        }
    } else if (const auto* orchestrator = dynamic_cast<SkillOrchestrator*>(skillBase)) {
        orchestrator->ForEachSequenceStepSkill([&](SkillBase& step) { ApplyPierceAmount(&step, pierceAmount); });
    }
}

void PlayerSkill::ArmTurret() const {
    UpdateDamageAndCritical(&TurretOrchestrator(), attackStat->CurrentValue(), critChanceStat->CurrentValue(),
                            critDamageStat->CurrentValue());
}

// The arguments describe only the stat that changed, while the skills need all three values
// together, so they are ignored and the current values are read.
void PlayerSkill::OnOffenceStatChanged(float /*oldValue*/, float /*newValue*/) const {
    const float attack = attackStat->CurrentValue();
    const float criticalChance = critChanceStat->CurrentValue();
    const float criticalMultiplier = critDamageStat->CurrentValue();
    if (turretInstantiated) UpdateDamageAndCritical(&TurretOrchestrator(), attack, criticalChance, criticalMultiplier);
    for (const Ref<SkillLevelManager>& drone : skillDroneLevelManagers) {
        if (drone) UpdateDamageAndCritical(drone->GetCurrentSkill().Get(), attack, criticalChance, criticalMultiplier);
    }
}

void PlayerSkill::OnAttackSpeedChanged(float /*oldValue*/, float newValue) const {
    if (turretInstantiated) UpdateAttackSpeed(&TurretOrchestrator(), newValue);
}

// Sorts the choice by the definition's type; one that is none of the three kinds changes nothing.
// The level matters to patterns and drones, while a stat skill adds its modifier each time it is
// selected.
void PlayerSkill::OnSelectedSkill(const std::shared_ptr<SelectedSkill>& selected) {
    SkillDefinition* definition = selected->Skill().Get();
    const int level = selected->Level();
    if (const auto* pattern = dynamic_cast<const SkillDefinitionTurretPattern*>(definition)) {
        TakeTurretPattern(*pattern, level);
    } else if (auto* drone = dynamic_cast<SkillDefinitionDrone*>(definition)) {
        TakeDrone(*drone, level);
    } else if (const auto* stat = dynamic_cast<const SkillDefinitionStatModifier*>(definition)) {
        for (const Ref<StatTypeSO>& type : stat->statTypesToModify) {
            // The turret and drones need no update here, because the subscriptions made in
            // OnCreated pass the changed values on.
            playerStatContainer->GetStatByType(type).AddModifier(stat->calculatedStatModifier);
        }
    }
}

void PlayerSkill::TakeTurretPattern(const SkillDefinitionTurretPattern& pattern, int level) const {
    if (!turretInstantiated || level < 1) return;
    SkillOrchestrator& orchestrator = TurretOrchestrator();
    // These steps go quiet at any level from 1 up. Doing it first means that a step listed here
    // and also as the current level's step still ends up active.
    for (const int step : pattern.orchestratorStepIndexToDeactivate) {
        orchestrator.GetSequenceStepAtIndex(step).deactivated = true;
    }
    const std::vector<int>& steps = pattern.orchestratorStepIndexForLevels;
    // An empty list has to leave here: the smaller of the level and 0, minus 1, would wrap around
    // to a huge unsigned index. The level check above guards the same subtraction.
    if (steps.empty()) return;
    // A gate can grant several levels at once: every lower level's step goes quiet, so a jump from the first level
    // to the third leaves no first-level pattern firing beside the third's.
    const std::size_t shown = std::min(static_cast<std::size_t>(level), steps.size()) - 1;
    // With steps {4, 5, 6} and level 3, shown is 2, so steps 4 and 5 go quiet and step 6 fires.
    // Level 5 is capped at the list's size and gives the same result.
    for (std::size_t i = 0; i < shown; ++i) orchestrator.GetSequenceStepAtIndex(steps[i]).deactivated = true;
    orchestrator.GetSequenceStepAtIndex(steps[shown]).deactivated = false;
}

void PlayerSkill::TakeDrone(SkillDefinitionDrone& drone, int level) {
    // Only the first level makes a caster, in the lowest free slot. Higher levels skip this and go
    // on to the caster made earlier.
    if (level == 1) {
        for (std::size_t i = 0; i < skillDrones.size(); ++i) {
            if (skillDrones[i]) continue;
            skillDrones[i] = &drone;
            SkillLevelManager& made = Instantiate<SkillLevelManager>(drone.skillLevelManager, &Object());
            // The hero's finder, as the items have: without it a drone would never find anything to cast at.
            made.SetTargetFinder(targetFinder);
            skillDroneLevelManagers[i] = &made;
            // The new drone is placed now and not in the next frame, because the spawn effect
            // below takes its position from it.
            PlaceTurretAndDrones();
            if (templateFXDroneSpawn) {
                Instantiate<ParticleSystem>(templateFXDroneSpawn, nullptr, made.Object().Position()).Play();
            }
            break;
        }
    }
    std::size_t slot = 0;
    for (std::size_t i = 0; i < skillDrones.size(); ++i) {
        // Drones are matched by the definition's address, so the same definition object must come
        // back at each level.
        if (skillDrones[i].Get() == &drone) {
            slot = i;
            break;
        }
    }
    const Ref<SkillLevelManager>& caster = skillDroneLevelManagers[slot];
    if (!caster) return;
    // The stat handlers run only on a change, so the drone's current skill gets the present values
    // here and does not wait for the next one.
    UpdateDamageAndCritical(caster->GetCurrentSkill().Get(), attackStat->CurrentValue(), critChanceStat->CurrentValue(),
                            critDamageStat->CurrentValue());
    // A drone taken during a pause stays quiet, and ResumeShooting starts it along with the
    // others.
    if (!blockShooting) caster->StartShooting();
}

}  // namespace rm
