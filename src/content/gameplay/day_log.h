#pragma once

#include "engine/scene/builder.h"

namespace rm {

class DayLogManager;

/// The day log as the day-event screen holds it, filling `box`: the list in a sunken well along the box's top, at
/// its shown height, and behind it the overlay that the backpack's panels stretch. Its entries are cream cards with
/// the day stage's icon, the text and, where there is one, the luck's badge and the outcome's chips; the first of
/// each day wears the day's ribbon.
DayLogManager& BuildDayLog(Builder box);

}  // namespace rm
