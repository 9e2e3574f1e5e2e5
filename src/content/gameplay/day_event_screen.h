#pragma once

#include "engine/scene/builder.h"

namespace rm {

class DayEventMainUI;

/// The day-event panel's height above the screen's bottom edge, in canvas units; the road has the rest.
inline constexpr float dayEventPanelHeight = 1130;

/// The day-event screen, the run's panel below the road: the log tab with room for the day log, the choice panel,
/// the two casino buttons in one slot with the luck that plays over them and the idle hand, and the panels of the
/// expedition and the night. The box is the whole canvas; the panel keeps to its bottom, as tall as the screen's
/// shape leaves below the road. The day log is joined by whoever places the screen: its template goes into the
/// tab's "log" box and its manager into `dayLogManager`.
DayEventMainUI& BuildDayEventScreen(Builder canvas);

}  // namespace rm
