/*
 * Decides which hits count and what a death does to the boss's body. `Damage` turns hits away by
 * state, then by source, and hands the rest to the inherited `TakeHit`; the other overrides supply
 * the flash, the number and the kill.
 */
#include "run/boss/boss_killable.h"

#include "combat/damage/health_component.h"
#include "combat/enemies/enemy_animation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "runui/hud/combat_text.h"

namespace rm {

void BossKillable::OnEnabled() {
    Initialize(State::INVINCIBLE);
    canTakeExtraDamage = true;
}

void BossKillable::Damage(Vec3 collisionPoint, Vec3 hitDirection, IDamageResponsible& source,
                          const IDamageStrategy& damageStrategy) {
    const State state = GetState();
    if (state == State::INVINCIBLE || state == State::DEAD) return;
    if (IsDamageBlockedFrom(source.EntityType(), source.DamageType())) return;
    TakeHit(collisionPoint, hitDirection, source, damageStrategy);
}

void BossKillable::Kill(Vec3 collisionPoint, Vec3 hitDirection) {
    // Comes first, so that the killer's callback and the kill animation find the collider already
    // off.
    SetDead();
    if (const Ref<IDamageResponsible> killer = DamageResponsible()) killer->OnKilledTarget(*this);
    PlayKillAnimation(collisionPoint, hitDirection);
}

void BossKillable::SetDead() {
    KillableObject::SetDead();
    if (coll) coll->SetEnabled(false);
}

void BossKillable::PlayDamageAnimation(Vec3 /*collisionPoint*/, Vec3 /*hitDirection*/) {
    // The source may be missing by now; the flash is then still played, with null for both types.
    const Ref<IDamageResponsible>& source = DamageResponsible();
    if (anim)
        anim->PlayDamageAnimation(source ? source->EntityType() : nullptr, source ? source->DamageType() : nullptr);
}

void BossKillable::ShowHitOutcome(const DamageOutcome& outcome) const {
    CombatText::ShowHit(combatTextPoolChannel, Object().Position(), combatTextOffset, outcome, combatTextMinMaxX,
                        combatTextMinMaxY);
}

}  // namespace rm
