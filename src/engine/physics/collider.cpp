#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

namespace rm {

Collider::Collider() {
    static std::uint32_t made = 0;
    serial = ++made;
}

Collider::Placement Collider::WorldPlacement() const {
    const Mat4& world = Object().WorldMatrix();
    Placement placement{.center = world * glm::vec4(center, 1)};
    for (int i = 0; i < 3; ++i) {
        const Vec3 column = world[i];
        placement.scale[i] = glm::length(column);
        // An axis scaled to nothing still needs a direction; its extent along it is zero anyway.
        placement.axes[i] = placement.scale[i] > 0 ? column / placement.scale[i] : Vec3(i == 0, i == 1, i == 2);
    }
    return placement;
}

void Collider::OnEnabled() {
    ++term;
    Physics::Admit(*this);
}

void Collider::OnDisabled() {
    ++term;
    Physics::Dismiss(*this);
}

void Collider::OnDestroyed() {
    Physics::Forget(*this);
}

}  // namespace rm
