#pragma once

#include "engine/scene/builder.h"

namespace rm {

class GameEvent;
class StartUI;

/// The run's first layer: the road under a hint to tap, and a tap anywhere that sets off and raises `tapped`.
StartUI& BuildStartScreen(Builder root, GameEvent& tapped);

}  // namespace rm
