#pragma once

#include <string>

#include "combat/damage/killable_object.h"
#include "engine/routine/routine.h"
#include "foundation/min_max_range.h"

namespace rm {

class CombatText;
class PlayerAnimation;
class PlayerShield;
class Stat;
class StatContainerSO;
class StatTypeSO;

/// The hero's damageable side, one in a run scene. His health follows his health stat; defense and dodge are read
/// from his stats at every hit; every enemy killed anywhere heals him by his life steal. A hit is ignored while he is
/// dead, and while invincible unless it ignores that; the pick-up shield absorbs it unless it ignores shields. There
/// is no block list on the hero.
///
/// Every hit that reaches him shows its number over him, or the dodge text, when a pool of floating texts is set.
/// A killing hit plays his death, and once the death margin has passed the game freezes (time scale 0) until the
/// revive or the end of the run takes over.
class Player final : public KillableObject {
public:
    static inline Ref<Player> instance;

    /// A hit's number hops this far from his feet, in world units.
    static constexpr MinMaxRange hitTextX{-0.3f, 0.4f};
    static constexpr MinMaxRange hitTextY{0.2f, 0.7f};

    Ref<PlayerShield> playerShield;
    /// Plays his hurt and his death; without it they pass unseen.
    Ref<PlayerAnimation> playerAnim;
    Ref<ObjectPoolBehaviourChannel<CombatText>> combatTextPoolChannel;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> healthType;
    Ref<StatTypeSO> defenseType;
    Ref<StatTypeSO> dodgeType;
    Ref<StatTypeSO> lifeStealStatType;

    /// The hero's life state; `DEAD` when there is no hero.
    static State GetState();
    static Ref<SceneObject> GetTransform();
    static Ref<KillableObject> GetKillableObject();
    /// The source of the last hit that reached him.
    static Ref<IDamageResponsible> GetResponsibleForKilling();

    void SetAlive() override;
    /// Also notes his death as the run's last step, for the end-of-run report.
    void SetDead() override;
    void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                const IDamageStrategy& damageStrategy) override;
    void PlayKillAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;
    void PlayDamageAnimation(Vec3 collisionPoint, Vec3 hitDirection) override;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnHealthStatChanged(float oldValue, float newValue) const;
    void ShowHitText(const DamageOutcome& outcome);
    void OnEnemyKilled(const Ref<KillableObject>& enemy) const;
    /// Whether this hit reaches the health at all.
    bool IsShielded(const IDamageResponsible& source) const;
    /// The hero's colliders take part only while he lives.
    void SetCollisions(bool on) const;
    Routine DeathRoutine();

    Ref<Stat> healthStat;
    Ref<Stat> defenseStat;
    Ref<Stat> dodgeStat;
    Ref<Stat> lifeStealStat;
    std::string dodgeString;
};

}  // namespace rm
