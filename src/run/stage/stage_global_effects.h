#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Marks the root of a theme's global effect, which the stage controller makes when the gameplay scene is created.
class StageGlobalEffects final : public Component {};

}  // namespace rm
