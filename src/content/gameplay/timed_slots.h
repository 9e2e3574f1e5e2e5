#pragma once

#include "engine/scene/builder.h"

namespace rm {

class TimedSlotsUI;

/// The row of timed pick-up slots on `box`, as many as the display's balance says, all free until a timed pick-up
/// takes one.
TimedSlotsUI& BuildTimedSlots(Builder box);

}  // namespace rm
