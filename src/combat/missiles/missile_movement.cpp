/*
 * Adds the missile's own fall to the stage's scrolling, deals its contact damage and returns it to
 * the pool. While enabled it listens to the sync body, so AddOwnFall runs right after that body
 * has set the velocity.
 */
#include "combat/missiles/missile_movement.h"

#include <stdexcept>

#include "combat/damage/default_damage_strategy.h"
#include "combat/damage/killable_object.h"
#include "combat/missiles/missile_pool_channel.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/channels/variables.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "run/stage/stage_so.h"
#include "run/world/stage_module_sync_rigid_body.h"

namespace rm {
namespace {

const DefaultDamageStrategy& SharedStrategy() {
    static const DefaultDamageStrategy strategy;
    return strategy;
}

}  // namespace

void MissileMovement::SetValuesFrom(const IDamageResponsible& /*other*/) {
    throw std::logic_error("MissileMovement::SetValuesFrom | Error: a missile's values are its own");
}

void MissileMovement::OnEnabled() {
    if (launchAudio && AudioManager::instance) AudioManager::instance->PlayOneShotNotStackable(launchAudio, *this, 0);
    // Paired with the removal in OnDisabled, so a missile waiting in its pool is not called.
    syncBody->onFixedUpdateAfterVelocitySet.Add(this, &MissileMovement::AddOwnFall);
}

void MissileMovement::OnDisabled() {
    syncBody->onFixedUpdateAfterVelocitySet.Remove(this);
}

void MissileMovement::AddOwnFall() {
    // Relies on the velocity having just been set anew; otherwise the speed would pile up step by
    // step. An upright missile with a stage velocity of -3 and a speed of 5 falls at -8.
    rb->velocity -= Object().Up() * speed;
}

void MissileMovement::OnUpdate() {
    // With the bottom edge at -5, it is released at -6 or lower.
    if (Object().Position().y > bottomScreenHeightWorldUnit->Value() - belowScreenMargin) return;
    missilePoolChannel->Pool()->Release(*this);
}

void MissileMovement::OnTriggerEnter(Collider& other) {
    const Ref<KillableObject> target = other.Object().Find<KillableObject>();
    if (!target) return;
    values.killerName = killerName;
    // Worked out at each contact, so it follows the current stage: a base of 20 and a multiplier
    // of 1.5 deal 30.
    values.damage = stageDamageMultiplier * static_cast<float>(currentStageSO->Value()->StageEnemyBaseDamage());
    target->Damage(other.ClosestPointOnBounds(Object().Position()), Vec3(0), *this, SharedStrategy());
}

}  // namespace rm
