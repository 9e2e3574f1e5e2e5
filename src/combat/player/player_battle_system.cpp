/*
 * Arms and drives the gun and one skill caster for each active item placed in the backpack.
 * `OnStarted` caches the stats, which `Prepare` then reads, so it has to run first. `Prepare`
 * creates or refreshes the casters, drops those of items taken out, sets up the gun and calls
 * `StartAttacking`; from then on `OnUpdate` lets the gun and the casters try to cast until
 * `StopAttacking`. `isShooting` gates that loop, and shots are announced through static events
 * that the hero's animation listens to.
 */
#include "combat/player/player_battle_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/damage/killable_object.h"
#include "combat/player/character.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_manual_aim.h"
#include "combat/player/player_range.h"
#include "combat/skills/skill_cast_desync_buffer_manager.h"
#include "combat/skills/skill_damage_values.h"
#include "combat/skills/skill_level_manager.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "combat/targeting/target_finder.h"
#include "engine/scene/template.h"
#include "merge/active_merge_item.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

/// The ammunition stat as a count of shots: truncated, with an endless stat for a gun that never reloads.
int AmmoQuantity(float stat) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(stat)) return 0;
    // Clamped as double because float cannot hold the largest int exactly. 6.9 becomes 6, and
    // infinity becomes the largest int.
    return static_cast<int>(std::clamp<double>(std::trunc(stat), Limits::min(), Limits::max()));
}

bool IsPlaced(const Ref<ActiveMergeItem>& item, const std::vector<Ref<MergeItem>>& placedItems) {
    return std::ranges::any_of(placedItems,
                               [&](const Ref<MergeItem>& placed) { return placed.Lifetime() == item.Lifetime(); });
}

}  // namespace

void PlayerBattleSystem::OnCreated() {
    instance = this;
}

void PlayerBattleSystem::OnStarted() {
    StatContainerSO& stats = *playerStatContainer;
    attackStat = &stats.GetStatByType(attackStatType);
    attackSpeedStat = &stats.GetStatByType(attackSpeedStatType);
    critChanceStat = &stats.GetStatByType(critChanceStatType);
    critDamageStat = &stats.GetStatByType(critDamageStatType);
    gunAmmoStat = &stats.GetStatByType(gunAmmoStatType);
    gunReloadTimeStat = &stats.GetStatByType(gunReloadTimeStatType);
    // Attack is the one stat listened to; the others are read when `Prepare` or `ArmGun` needs
    // them.
    attackStat->onCurrentValueModified.Add(this, &PlayerBattleSystem::OnAttackChanged);
    Object().SetPosition({0, playerMovementY->Value(), 0});
    range->CalculateBounds();
}

void PlayerBattleSystem::Prepare() {
    Prepare(MergeSystemRuntime::instance->RuntimeGrid().GetPlacedItems());
}

void PlayerBattleSystem::Prepare(const std::vector<Ref<MergeItem>>& placedItems) {
    SkillCastDesyncBufferManager::Reset();

    const Character& character = *PlayerLoadout::instance->GetCharacter();
    gunOriginPoint = character.ArmGroupTransform()->Position();
    // The origin takes its height from the arm's pivot and its x from the gun's tip: pivot (0, 1)
    // and tip (0.2, 1.8) give (0.2, 1). It is kept for the whole fight, so the arm's turning does
    // not shift later aim directions.
    gunOriginPoint.x = character.GunTipTransform()->Position().x;

    const float attack = attackStat->CurrentValue();
    const float criticalChance = critChanceStat->CurrentValue();
    const float criticalMultiplier = critDamageStat->CurrentValue();
    for (const Ref<MergeItem>& placed : placedItems) {
        const Ref<ActiveMergeItem> item = placed.As<ActiveMergeItem>();
        if (!item) continue;
        Ref<SkillLevelManager>* caster = mergeItemToSkillLevelManagerInstanceMap.Find(item);
        if (!caster) {
            SkillLevelManager& made = Instantiate<SkillLevelManager>(item->skillLevelManagerTemplate, &Object());
            caster = &mergeItemToSkillLevelManagerInstanceMap.Add(item, &made);
        }
        (*caster)
            ->SetTargetType(item->targetType)
            .SetBufferCategoryType(item->activationBufferCategory)
            .SetTargetFinder(targetFinder)
            .SetOnWillUseCallback(&PlayerBattleSystem::RaiseWillUseBagItem);
        UpdateDamageAndCritical((*caster)->GetCurrentSkill().Get(), attack, criticalChance, criticalMultiplier);
    }
    // Must come before `StartAttacking`, or casters of items taken out of the backpack would start
    // shooting too.
    RemoveCastersOfItemsNotIn(placedItems);

    slmGun->SetReloadTime(gunReloadTimeStat->CurrentValue())
        .SetAmmoQuantity(AmmoQuantity(gunAmmoStat->CurrentValue()))
        .SetTargetFinder(targetFinder)
        .SetOnWillFireCallback(
            [this](SkillBase& skill, const Ref<KillableObject>& target) { OnGunWillFire(skill, target); });
    ArmGun(attack, criticalChance, criticalMultiplier);

    StartAttacking();
    // Raised even when no battle is on and `StartAttacking` did nothing, so listeners cannot take
    // it to mean that shooting has begun.
    OnPreparedToFight.Raise();
}

void PlayerBattleSystem::RemoveCastersOfItemsNotIn(const std::vector<Ref<MergeItem>>& placedItems) {
    itemKeysToRemove.clear();
    // The keys are gathered first and removed in a second loop, so the map is not changed while it
    // is being walked.
    for (const auto& [item, caster] : mergeItemToSkillLevelManagerInstanceMap) {
        if (!IsPlaced(item, placedItems)) itemKeysToRemove.push_back(item);
    }
    while (!itemKeysToRemove.empty()) {
        const Ref<ActiveMergeItem> item = itemKeysToRemove.back();
        if (const Ref<SkillLevelManager> caster = mergeItemToSkillLevelManagerInstanceMap.At(item)) {
            Destroy(caster->Object());
        }
        mergeItemToSkillLevelManagerInstanceMap.Remove(item);
        itemKeysToRemove.pop_back();
    }
}

void PlayerBattleSystem::StartAttacking() {
    if (!BattleSystem::IsBattleHappening) return;
    SetAiming(true);
    isShooting = true;
    slmGun->StartShooting();
    for (const auto& [item, caster] : mergeItemToSkillLevelManagerInstanceMap) caster->StartShooting();
}

void PlayerBattleSystem::StopAttacking() {
    isShooting = false;
    SetAiming(false);
    // Straight up gives an aim angle of 0, which brings the hero's arm and head back to rest if
    // the step's skill is a projectile one. The gun's current skill needs at least one step.
    OnAiming.Raise(*slmGun->GetCurrentSkill()->GetSequenceStepAtIndex(0).skill, Vec3(0, 1, 0));
    slmGun->StopShooting();
    for (const auto& [item, caster] : mergeItemToSkillLevelManagerInstanceMap) caster->StopShooting();
}

void PlayerBattleSystem::OnUpdate() {
    if (!isShooting) return;
    // Set every frame before the cast, null included, so a target that is no longer tapped does
    // not linger in the gun.
    slmGun->SetTarget(playerManualAim ? playerManualAim->GetKillableObject() : nullptr);
    slmGun->UpdateTryCasting();
    for (const auto& [item, caster] : mergeItemToSkillLevelManagerInstanceMap) caster->UpdateTryCasting();
}

void PlayerBattleSystem::UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance,
                                                 float criticalMultiplier) const {
    // The `rm::` is needed: without it the name finds this method itself, which would call itself
    // without end.
    rm::UpdateDamageAndCritical(skill, damage, criticalChance, criticalMultiplier);
}

void PlayerBattleSystem::RaiseWillUseBagItem(SkillBase& skill, const Ref<KillableObject>& target) {
    OnWillUseBagItem.Raise(skill, target);
}

void PlayerBattleSystem::OnGunWillFire(SkillBase& skill, const Ref<KillableObject>& target) const {
    Vec3 direction(0);
    if (target) {
        const Vec3 toTarget = target->Object().Position() - gunOriginPoint;
        // With no target, or one closer than `shortestAim`, the direction stays zero, as
        // normalizing a zero vector would give NaN. A target at (3, 4, 0) from the origin gives
        // (0.6, 0.8, 0).
        if (glm::length(toTarget) > shortestAim) direction = glm::normalize(toTarget);
    }
    direction.z = 0;
    OnAiming.Raise(skill, direction);
    OnWillFire.Raise(skill, direction);
}

void PlayerBattleSystem::OnAttackChanged(float /*oldValue*/, float newValue) const {
    if (!slmGun) return;
    // Uses the value from the event for attack and the current stats for the criticals, so a
    // critical change alone reaches the gun only with the next attack change or `Prepare`.
    ArmGun(newValue, critChanceStat->CurrentValue(), critDamageStat->CurrentValue());
}

void PlayerBattleSystem::ArmGun(float attack, float criticalChance, float criticalMultiplier) const {
    UpdateDamageAndCritical(slmGun->GetCurrentSkill().Get(), attack, criticalChance, criticalMultiplier);
}

void PlayerBattleSystem::SetAiming(bool on) const {
    targetFinder->SetEnabled(on);
    if (playerManualAim) playerManualAim->SetEnabled(on);
}

}  // namespace rm
