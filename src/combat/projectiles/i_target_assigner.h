#pragma once

#include "engine/core/ref.h"

namespace rm {

class SceneObject;

/// A projectile that flies at a target of its skill's choosing.
class ITargetAssigner {
public:
    virtual ~ITargetAssigner() = default;
    /// May be empty.
    virtual void SetTarget(Ref<SceneObject> target) = 0;
};

}  // namespace rm
