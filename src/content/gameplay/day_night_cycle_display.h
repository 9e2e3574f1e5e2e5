#pragma once

#include "engine/scene/builder.h"

namespace rm {

class DayNightCycleUI;

/// The day-cycle display at the top of the run screen: "Day N/M" over a dark well that shows the day's stages,
/// each with its event's icon above a bar marked with the sun or the moon. `root` is placed by this, centred on the
/// top edge of its parent, and gets a canvas of its own so it can draw above the merchant's skill pick.
DayNightCycleUI& BuildDayNightCycleDisplay(Builder root);

}  // namespace rm
