#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"

namespace rm {

class ActiveMergeItem;
class KillableObject;
class MergeItem;
class PlayerManualAim;
class PlayerRange;
class SkillBase;
class SkillLevelManager;
class SkillLevelManagerGun;
class Stat;
class StatContainerSO;
class StatTypeSO;
class TargetFinder;

/// Turns the backpack into the hero's fighters, one in a run scene. Before each fight `Prepare` builds one skill caster
/// for every active item placed in the backpack (or keeps the one it built for that item before), aims it through
/// the shared finder and cast spacing, arms it and the gun with the hero's attack and critical stats, and starts
/// shooting when a battle is on. While shooting, every frame, the gun fires at the enemy the player tapped (or what
/// its finder picks) and each item caster tries a cast, in the order the items were first placed. `StopAttacking`
/// ends the fight.
///
/// The items keep the damage they had at `Prepare`; only the gun follows attack changes during a fight.
class PlayerBattleSystem final : public Component {
public:
    using CasterMap = OrderedMap<Ref<ActiveMergeItem>, Ref<SkillLevelManager>>;

    static inline Ref<PlayerBattleSystem> instance;

    /// (the item's skill, its target) as an item caster starts a cast.
    static inline Event<SkillBase&, const Ref<KillableObject>&> OnWillUseBagItem;
    /// (the gun's step skill, the direction of its shot) before every shot; when the fight stops, the first step's
    /// skill and straight up.
    static inline Event<SkillBase&, Vec3> OnAiming;
    /// Right after `OnAiming`, for every shot.
    static inline Event<SkillBase&, Vec3> OnWillFire;
    /// At the end of every preparation.
    static inline Event<> OnPreparedToFight;

    Ref<SkillLevelManagerGun> slmGun;
    /// Shared by the gun and every item caster; on only while shooting.
    Ref<TargetFinder> targetFinder;
    /// On only while shooting.
    Ref<PlayerManualAim> playerManualAim;
    Ref<PlayerRange> range;
    /// The hero's height, published by his movement.
    Ref<FloatVariable> playerMovementY;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> attackStatType;
    Ref<StatTypeSO> attackSpeedStatType;
    Ref<StatTypeSO> critChanceStatType;
    Ref<StatTypeSO> critDamageStatType;
    Ref<StatTypeSO> gunAmmoStatType;
    Ref<StatTypeSO> gunReloadTimeStatType;

    /// For the current run's backpack.
    void Prepare();
    void Prepare(const std::vector<Ref<MergeItem>>& placedItems);
    /// Only while a battle is on.
    void StartAttacking();
    void StopAttacking();
    bool IsShooting() const { return isShooting; }
    const CasterMap& GetActiveItemsSkillLevelManager() const { return mergeItemToSkillLevelManagerInstanceMap; }
    Vec3 GunOriginPoint() const { return gunOriginPoint; }

    void UpdateDamageAndCritical(SkillBase* skill, float damage, float criticalChance, float criticalMultiplier) const;
    /// Attack speed reaches no caster of the battle system.
    void UpdateAttackSpeed(SkillBase* /*skill*/, float /*attackSpeed*/) const {}

private:
    static constexpr float shortestAim = 1e-5f;

    void OnCreated() override;
    void OnStarted() override;
    void OnUpdate() override;

    static void RaiseWillUseBagItem(SkillBase& skill, const Ref<KillableObject>& target);
    void OnGunWillFire(SkillBase& skill, const Ref<KillableObject>& target) const;
    void OnAttackChanged(float oldValue, float newValue) const;
    void ArmGun(float attack, float criticalChance, float criticalMultiplier) const;
    /// Forgets the casters of items no longer placed, destroying them.
    void RemoveCastersOfItemsNotIn(const std::vector<Ref<MergeItem>>& placedItems);
    void SetAiming(bool on) const;

    Ref<Stat> attackStat;
    Ref<Stat> attackSpeedStat;
    Ref<Stat> critChanceStat;
    Ref<Stat> critDamageStat;
    Ref<Stat> gunAmmoStat;
    Ref<Stat> gunReloadTimeStat;
    CasterMap mergeItemToSkillLevelManagerInstanceMap;
    std::vector<Ref<ActiveMergeItem>> itemKeysToRemove;
    Vec3 gunOriginPoint{0};
    bool isShooting = false;
};

}  // namespace rm
