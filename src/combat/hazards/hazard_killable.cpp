/*
 * Keeps a hazard's collider, health and borrowed health bar in step with its life. Enabling makes
 * it alive with full health. The bar is taken from its pool when a hit is first shown, kept in
 * simpleHealthBar, and given back on death or disabling, whichever comes first.
 */
#include "combat/hazards/hazard_killable.h"

#include "combat/damage/health_component.h"
#include "combat/enemies/enemy_animation.h"
#include "engine/physics/collider.h"
#include "foundation/channels/variables.h"
#include "run/stage/stage_so.h"
#include "runui/hud/simple_health_bar.h"

namespace rm {

void HazardKillable::OnEnabled() {
    Initialize(State::ALIVE);
    if (coll) coll->SetEnabled(true);
    canTakeExtraDamage = true;
    if (healthComponent) {
        // Rounded to a whole number: a base of 10 and a multiplier of 1.26 give 12.6, so both
        // current and maximum health start at 13.
        const auto health = static_cast<float>(
            RoundToInt(healthMultiplier * static_cast<float>(currentStageSO->Value()->StageEnemyBaseHealth())));
        healthComponent->Initialize(health, health);
    }
}

void HazardKillable::OnDisabled() {
    ReturnHealthBar();
}

void HazardKillable::Damage(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/, IDamageResponsible& /*source*/,
                            const IDamageStrategy& /*damageStrategy*/) {}

void HazardKillable::SetDead() {
    KillableObject::SetDead();
    if (coll) coll->SetEnabled(false);
    ReturnHealthBar();
}

void HazardKillable::Kill(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    // Comes first, so the collider is off and the bar is back in its pool by the time the killer
    // is told.
    SetDead();
    const Ref<IDamageResponsible> killer = DamageResponsible();
    if (killer) killer->OnKilledTarget(*this);
    if (anim)
        anim->PlayDeathAnimation(killer ? killer->EntityType() : nullptr, killer ? killer->DamageType() : nullptr);
}

void HazardKillable::PlayDamageAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    // Later hits reuse the bar already held, so one hazard never holds two.
    if (!simpleHealthBar && healthBarPoolChannel) simpleHealthBar = healthBarPoolChannel->Pool()->Get();
    if (simpleHealthBar && healthComponent) {
        simpleHealthBar->SetValue(healthComponent->Current() / healthComponent->Max())
            .FollowTarget(Object(), healthBarOffset);
    }
    const Ref<IDamageResponsible> source = DamageResponsible();
    if (anim)
        anim->PlayDamageAnimation(source ? source->EntityType() : nullptr, source ? source->DamageType() : nullptr);
}

void HazardKillable::ReturnHealthBar() {
    // Death returns the bar and disabling asks again; the empty reference stops a second release
    // of the same bar.
    if (!simpleHealthBar) return;
    healthBarPoolChannel->Pool()->Release(*simpleHealthBar);
    simpleHealthBar = nullptr;
}

}  // namespace rm
