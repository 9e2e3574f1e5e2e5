/*
 * Flies straight through its targets: Launch sets the velocity once, and each trigger contact
 * deals a hit without ending the flight.
 */
#include "combat/projectiles/body_projectile.h"

#include "combat/damage/killable_object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"

namespace rm {

void BodyProjectile::Launch(Vec3 origin, Vec3 direction, Ref<SceneObject> /*source*/) {
    Object().SetPosition(origin);
    // Expects a direction of length 1, as a longer one would speed up the shot. Later changes of
    // speed do not reach a body in flight.
    rb->velocity = direction * speed;
    shot = true;
}

void BodyProjectile::OnUpdate() {
    if (!shot || Time::Scale() == 0) return;
    if (topScreenHeightWorldUnit && Object().Position().y > topScreenHeightWorldUnit->Value()) Dispose();
}

void BodyProjectile::OnTriggerEnter(Collider& other) {
    const Ref<KillableObject> target = other.Object().Find<KillableObject>();
    if (target) Hit(*target, Vec3(0), Normalized(rb->velocity));
}

}  // namespace rm
