/*
 * Sizes the marker and effect to the radius when casting starts, then at its end finds the
 * colliders in range and hits each killable one with a share of the damage set by its distance.
 */
#include "combat/skills/skill_damage_explosion.h"

#include <algorithm>

#include "combat/damage/killable_object.h"
#include "combat/skills/skill_telegraph.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"

namespace rm {

// With damage 100, an edge share of 0.2 and radius 4, a target 2 away has nearness 0.75 and takes
// 80. The clamp keeps an object whose collider reaches in from beyond the radius at the edge
// damage.
float SkillDamageExplosion::DamageAt(float damage, float squaredDistance) const {
    const float edgeDamage = damage * fallofMinDmgPercent;
    const float nearness = 1 - std::min(squaredDistance / (explosionRadius * explosionRadius), 1.0f);
    return edgeDamage + (damage - edgeDamage) * nearness;
}

void SkillDamageExplosion::OnCastingSkill() {
    if (useTelegraph) {
        SceneObject& marker = telegraph->Object();
        // Read once, while still 0: the marker keeps the scale set below, so reading it again
        // would multiply the radius in at every cast.
        if (baseTelegraphScale == 0) baseTelegraphScale = marker.LocalScale().x;
        marker.SetLocalScale(baseTelegraphScale * explosionRadius);
        telegraph->Show().Charge(castTime);
    }
    if (explosionParticleSystem) {
        SceneObject& effect = explosionParticleSystem->Object();
        if (baseExplosionEffectsScale == 0) baseExplosionEffectsScale = effect.LocalScale().x;
        effect.SetLocalScale(baseExplosionEffectsScale * explosionRadius);
    }
}

void SkillDamageExplosion::OnCastSkill() {
    const float fullDamage = values.damage;
    const Vec3 center = Object().Position();
    const int found = Physics::OverlapSphere(center, explosionRadius, hitBuffer, layersToHit);
    for (int index = 0; index < found; ++index) {
        const Ref<KillableObject> target = hitBuffer[index]->Object().Find<KillableObject>();
        if (!target) continue;
        // The strategy reads the source's damage, so each target's share is set before its hit.
        values.damage = DamageAt(fullDamage, SquaredLength(hitBuffer[index]->Object().Position() - center));
        Hit(*target, Vec3(0), Vec3(0));
    }
    // Put back so that the next cast does not start from the last target's share.
    values.damage = fullDamage;
}

void SkillDamageExplosion::OnCancelSkill(bool /*ignoreCooldown*/, bool /*ignoreCasting*/) {
    if (telegraph) telegraph->Cancel();
}

}  // namespace rm
