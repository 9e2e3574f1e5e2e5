#pragma once

#include "engine/core/ref.h"

namespace rm {

class KillableObject;

/// The enemy the player tapped for the gun, as the battle system reads it every frame of a fight; none when the
/// player chose none. The implementation is a component that the battle system switches on only while shooting.
class IManualAim {
public:
    virtual ~IManualAim() = default;
    virtual Ref<KillableObject> GetKillableObject() const = 0;
};

}  // namespace rm
