#pragma once

#include "combat/targeting/target_type.h"
#include "engine/core/ref.h"

namespace rm {

class KillableObject;

class ITargetFinder {
public:
    virtual ~ITargetFinder() = default;
    /// Empty when nothing fits.
    virtual Ref<KillableObject> FindTarget(TargetType targetType) = 0;
};

}  // namespace rm
