/*
 * Enrols the body in the physics world while it is enabled, for `Physics` to move once a step.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

namespace rm {

void Body::OnEnabled() {
    Physics::Admit(*this);
}

void Body::OnDisabled() {
    Physics::Dismiss(*this);
}

void Body::Advance(float seconds) {
    if (target) {
        // Taking the target empties it, so velocity applies again from the next step.
        Object().SetPosition(*std::exchange(target, std::nullopt));
    } else if (velocity != Vec3(0)) {
        Object().Translate(velocity * seconds);
    }
}

}  // namespace rm
