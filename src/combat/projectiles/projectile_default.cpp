/*
 * Flies a bullet straight along its up axis and counts its hits until the pierce allowance is
 * spent.
 */
#include "combat/projectiles/projectile_default.h"

#include "combat/damage/killable_object.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace rm {

void ProjectileDefault::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> /*source*/) {
    Object().SetPosition(origin);
    // `OnUpdate` moves along this axis, so it sets the course as well as the look.
    Object().SetUp(direction);
    enemiesPierced = 0;
    shot = true;
}

void ProjectileDefault::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    if (topScreenHeightWorldUnit && Object().Position().y > topScreenHeightWorldUnit->Value() - topMargin) {
        TryPlayDeathFX(channelDeathFX, Object().Position());
        Dispose();
        return;
    }
    Object().Translate(Object().Up() * speed * Time::Delta());
}

void ProjectileDefault::OnTriggerEnter(Collider& other) {
    const Ref<KillableObject> target = other.Object().Find<KillableObject>();
    if (!target) return;
    TryPlayDeathFX(channelDeathFX, Object().Position());
    // Hits before decaying: with 2 pierces, decay 0.1 and damage 100 it deals 100, 90 and 81, and
    // the third hit, finding the count at 2, ends it.
    Hit(*target, Vec3(0), Vec3(0, 1, 0));
    if (enemiesPierced >= pierceEnemiesAmount) Dispose();
    ++enemiesPierced;
    values.damage = values.damage * (1 - damageDecayPerPiercedEnemy);
}

}  // namespace rm
