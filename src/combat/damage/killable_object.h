#pragma once

#include <cstdint>
#include <vector>

#include "combat/damage/damage_type_so.h"
#include "combat/damage/entity_type_so.h"
#include "combat/damage/i_damage_responsible.h"
#include "combat/damage/i_damage_strategy.h"
#include "combat/damage/i_damage_taker_properties.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/channels/game_event.h"
#include "foundation/pools/object_pool_behaviour.h"

namespace rm {

class HealthComponent;
class SimpleHealthBar;

/// A kind of hit that a target ignores: one from this kind of attacker with this kind of damage.
struct BlockItem {
    Ref<EntityTypeSO> entityType;
    Ref<DamageTypeSO> damageType;
};

/// Everything that can be hit in a battle: enemies, the boss, hazards, missiles and the hero. It has a life state,
/// its defensive values and, unless it dies at the first hit, a `HealthComponent`. Each kind says in its `Damage` how
/// a hit goes, along these lines: a dead target or a blocked hit is ignored; the source becomes `damageResponsible`;
/// the strategy gives the outcome; a dodge ends the hit; otherwise the source hears `OnDamageTarget`, the health
/// drops, and the kind's kill path or its damage animation follows. `TakeHit` is that path from the source on.
///
/// The state changes only through the three setters, which announce themselves even when the state stays the same.
/// Only becoming invincible once dead is refused. `Initialize` sets a state silently, as pools do on every reuse.
class KillableObject : public Component, public IDamageTakerProperties {
public:
    enum class State : std::int32_t { ALIVE = 0, INVINCIBLE = 1, DEAD = 2 };

    /// Seconds between the end of a death animation and the notice that its margin is over (the hero's).
    float killedAnimationMarginTimeOverSeconds = 0;
    std::vector<BlockItem> blockDamageFrom;
    /// This target's kind.
    Ref<EntityTypeSO> entityType;
    /// May be missing on kinds that die at the first hit.
    Ref<HealthComponent> healthComponent;
    /// A factor on the kind's base health.
    float healthMultiplier = 1;
    /// Where a floating health bar is borrowed from; may be empty.
    Ref<ObjectPoolBehaviourChannel<SimpleHealthBar>> healthBarPoolChannel;
    /// Show the bar from the start, not only after the first hit.
    bool healthBarAlwaysVisible = false;
    Vec3 healthBarOffset{0};
    float defense = 0;
    bool canTakeExtraDamage = false;
    /// From 0 to 1.
    float dodgeChance = 0;

    /// Authored channels, each optional, raised at those moments by this class or by the kind.
    Ref<GameEvent> OnBecameAlive;
    Ref<GameEvent> OnBecameInvincible;
    Ref<GameEvent> OnDamaged;
    Ref<GameEvent> OnDamagedAnimationOver;
    Ref<GameEvent> OnKilled;
    Ref<GameEvent> OnKilledAnimationOver;
    Ref<GameEvent> OnKilledAnimationMarginTimeOver;

    /// (previous state, new state), after every accepted change.
    Event<State, State> OnStateChange;

    /// The health component's maximum, or 0 without one.
    float MaxHealth() const final;
    float Defense() const final { return defense; }
    float DodgeChance() const final { return dodgeChance; }
    bool CanTakeExtraDamage() const final { return canTakeExtraDamage; }

    State GetState() const { return state; }
    State PreviousState() const { return previousState; }
    /// True after a refused change, false after any accepted one.
    bool FailedToChangeState() const { return failedToChangeState; }
    /// The source of the last hit that got past the dead and block checks; empty before any.
    const Ref<IDamageResponsible>& DamageResponsible() const { return damageResponsible; }

    virtual void Initialize(State initialState);
    virtual void SetAlive();
    virtual void SetInvincible();
    virtual void SetDead();
    virtual void Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                        const IDamageStrategy& damageStrategy) = 0;
    /// The kind's kill path, which `TakeHit` follows when the health runs out; nothing by default.
    virtual void Kill(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {}
    virtual void PlayKillAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {}
    virtual void PlayDamageAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {}

    /// Whether some entry of the block list has exactly this attacker kind and damage kind; an empty kind matches
    /// only an empty one.
    bool IsDamageBlockedFrom(const Ref<EntityTypeSO>& entity, const Ref<DamageTypeSO>& damageType) const;

protected:
    /// For kinds' `Damage`: remembers who hit last.
    void SetDamageResponsible(IDamageResponsible& source) { damageResponsible = &source; }
    /// A hit that the kind's `Damage` has let through, taken the way enemies and the boss take one: the source
    /// becomes `damageResponsible`; without a health component it kills at once; otherwise the strategy's outcome is
    /// shown, a dodge ends it, the source hears `OnDamageTarget`, the health drops, and at 0 `Kill` follows, else
    /// `PlayDamageAnimation`.
    void TakeHit(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                 const IDamageStrategy& damageStrategy);
    /// Shows a hit's outcome over the target as `TakeHit` works it out, a dodge included; nothing by default.
    virtual void ShowHitOutcome(const DamageOutcome& /*outcome*/) const {}
    static void RaiseIfSet(const Ref<GameEvent>& channel);

private:
    void ChangeState(State next);

    State state = State::ALIVE;
    State previousState = State::ALIVE;
    bool failedToChangeState = false;
    Ref<IDamageResponsible> damageResponsible;
};

}  // namespace rm
