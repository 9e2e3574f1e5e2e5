#pragma once

#include "engine/scene/builder.h"

namespace rm {

class FloatVariable;
class MissileDangerPoolUI;

/// The missile danger icons, as many as the display's balance says, all hidden, on `box`, which fills the run's
/// canvas. Those that follow the hero take his column from `playerPositionX`.
MissileDangerPoolUI& BuildMissileDangerIcons(Builder box, FloatVariable& playerPositionX);

}  // namespace rm
