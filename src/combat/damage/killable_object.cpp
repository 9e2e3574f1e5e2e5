/*
 * Keeps the life state that hit targets share and runs the common path of a hit. A setter that is
 * accepted goes through `ChangeState` first, then raises its own channel and last `OnStateChange`,
 * so listeners already find the new state in place. `TakeHit` leaves showing, killing and
 * animating to the kind's virtual methods.
 */
#include "combat/damage/killable_object.h"

#include <algorithm>

#include "combat/damage/health_component.h"
#include "engine/core/log.h"

namespace rm {

float KillableObject::MaxHealth() const {
    return healthComponent ? healthComponent->Max() : 0;
}

// Leaves `previousState`, `failedToChangeState` and the last source as they were, so a reused
// target carries them until its next setter or hit.
void KillableObject::Initialize(State initialState) {
    state = initialState;
}

void KillableObject::SetAlive() {
    ChangeState(State::ALIVE);
    if (damageResponsible) damageResponsible->OnAliveTarget(*this);
    RaiseIfSet(OnBecameAlive);
    OnStateChange.Raise(previousState, state);
}

void KillableObject::SetInvincible() {
    failedToChangeState = false;
    // Refused before `ChangeState` runs, so both states stay as they were and no channel is
    // raised.
    if (state == State::DEAD) {
        Log::Warning("Tried to change state DEAD to INVINCIBLE which is not allowed. Nothing will happen");
        failedToChangeState = true;
        return;
    }
    ChangeState(State::INVINCIBLE);
    RaiseIfSet(OnBecameInvincible);
    OnStateChange.Raise(previousState, state);
}

void KillableObject::SetDead() {
    ChangeState(State::DEAD);
    RaiseIfSet(OnKilled);
    OnStateChange.Raise(previousState, state);
}

bool KillableObject::IsDamageBlockedFrom(const Ref<EntityTypeSO>& entity, const Ref<DamageTypeSO>& damageType) const {
    return std::ranges::any_of(blockDamageFrom, [&](const BlockItem& block) {
        return block.entityType == entity && block.damageType == damageType;
    });
}

void KillableObject::TakeHit(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                             const IDamageStrategy& damageStrategy) {
    // Recorded before any outcome, because the kind's `Kill` and animations may ask
    // `DamageResponsible` who struck.
    SetDamageResponsible(source);
    if (!healthComponent) {
        Kill(collisionPoint, hitDirection);
        return;
    }
    defense = 0;
    const DamageOutcome outcome = damageStrategy.Calculate(source, *this);
    ShowHitOutcome(outcome);
    // The dodge has been shown by now, but the source hears nothing and no health is lost.
    if (outcome.isDodged) return;
    source.OnDamageTarget(*this);
    healthComponent->Decrease(outcome.damage, true);
    if (healthComponent->Current() <= 0) {
        Kill(collisionPoint, hitDirection);
    } else {
        PlayDamageAnimation(collisionPoint, hitDirection);
    }
}

void KillableObject::RaiseIfSet(const Ref<GameEvent>& channel) {
    if (channel) channel->Raise();
}

void KillableObject::ChangeState(State next) {
    failedToChangeState = false;
    previousState = state;
    state = next;
}

}  // namespace rm
