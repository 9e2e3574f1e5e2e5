#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Marks the object that holds the pick-up pools in a battle scene; it has no behaviour of its own.
class PickupPoolManager final : public Component {};

}  // namespace rm
