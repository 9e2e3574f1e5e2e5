#pragma once

#include "engine/scene/component.h"

namespace rm {

/// The pick-up shield: while it is up the hero's hits are absorbed, except those that ignore shields. Switching it
/// during play is not settled, so it keeps its authored state.
class PlayerShield final : public Component {
public:
    bool pickupShield = false;

    bool IsProtected() const { return pickupShield; }
    void DeactivateIfPossible() {}
    void DeactivateAll() {}
};

}  // namespace rm
