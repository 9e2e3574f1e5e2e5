/*
 * Throws a bomb at a fixed point and sets off a pooled explosion there. The bomb object outlives
 * its flight: after landing it stays hidden as the explosion's caster, and only OnCooldownOver
 * gives back first the explosion and then the bomb. SetTarget has to come before Launch, which
 * works out the path from it.
 */
#include "combat/projectiles/projectile_bomb.h"

#include "combat/skills/skill_damage_explosion.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "foundation/extensions/vector_extensions.h"

namespace rm {

void ProjectileBomb::SetTarget(Ref<SceneObject> target) {
    // Takes the position once, so the bomb does not follow a target that moves. Zero stands for no
    // target, and Launch then picks a point along its direction.
    targetPosition = target ? target->Position() : Vec3(0);
}

void ProjectileBomb::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> /*source*/) {
    ShowBomb(true);
    Object().SetPosition(origin - Vec3(0, dropBelowLaunch, 0));
    initialPosition = Object().Position();
    if (SquaredLength(targetPosition) < 1e-10f) {
        targetPosition = initialPosition + Normalized(direction) * throwWithoutTarget;
    }
    shot = true;
    totalDistance = glm::length(targetPosition - initialPosition);
    // The speed follows from the distance, so near and far throws take equally long: 6 units in
    // 1.5 seconds means 4 units per second.
    calculatedSpeed = totalDistance / duration;
}

void ProjectileBomb::OnCooldownOver(SkillBase& /*skill*/) {
    if (skillDamageExplosion) {
        explosionPoolChannel->Pool()->Release(*skillDamageExplosion);
        // Forgetting the explosion keeps a second call from releasing it again.
        skillDamageExplosion = nullptr;
    }
    Dispose();
}

void ProjectileBomb::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    Object().SetPosition(MoveTowards(Object().Position(), targetPosition, calculatedSpeed * Time::Delta()));
    // A flight of no length has nowhere to go: it has landed.
    const float progress = totalDistance <= noFlight
                               ? 1.0f
                               : VectorExtensions::InverseLerp(initialPosition, targetPosition, Object().Position());
    if (bombVisualRenderer) {
        SceneObject& bomb = bombVisualRenderer->Object();
        Vec3 local = bomb.LocalPosition();
        // Only the picture rises and falls; the bomb itself moves in a straight line, and the
        // explosion uses that position.
        local.y = bombVisualHeightCurve.Evaluate(progress);
        bomb.SetLocalPosition(local);
        bomb.SetLocalScale(bombVisualScaleCurve.Evaluate(progress));
    }
    if (bombShadowRenderer) bombShadowRenderer->color.a = bombShadowAlphaCurve.Evaluate(progress);
    if (progress > landedProgress) Explode();
}

void ProjectileBomb::ShowBomb(bool shown) const {
    if (bombVisualRenderer) bombVisualRenderer->SetEnabled(shown);
    if (bombShadowRenderer) bombShadowRenderer->SetEnabled(shown);
}

void ProjectileBomb::Explode() {
    ShowBomb(false);
    // Clears the shot flag, so OnUpdate does not explode it again. Dispose would be too early
    // here, as the explosion still needs its caster.
    StopFlight();
    const Ref<SkillDamageExplosion> explosion = explosionPoolChannel->Pool()->Get().As<SkillDamageExplosion>();
    if (!explosion) throw std::logic_error(Object().name + ": the explosion pool lends something that is no explosion");
    skillDamageExplosion = explosion;
    // With no cast time and no telegraph, the blast does not wait after the landing.
    explosion->castTime = 0;
    explosion->layersToHit = layersToHit;
    explosion->explosionRadius = explosionRadius;
    explosion->useTelegraph = false;
    // The explosion is borrowed from a pool and may still hold an earlier user's values, so the
    // bomb's own are copied in before the cast starts.
    explosion->values.damage = values.damage;
    explosion->values.criticalChance = values.criticalChance;
    explosion->values.criticalMultiplier = values.criticalMultiplier;
    explosion->values.extraDamageTakenMinMaxPercent = values.extraDamageTakenMinMaxPercent;
    explosion->Object().SetPosition(Object().Position());
    explosion->StartCasting(*this);
}

}  // namespace rm
