#pragma once

#include "engine/scene/builder.h"

namespace rm {

class RoadScroll;
class ThemeEnum;

/// The four lands a run crosses, each with its own ground and scenery.
enum class RoadTheme { Moor, Bog, Graveyard, Snow };

/// Builds the road under `root`: a dirt path between grass verges, with trees, rocks, fences and the theme's own
/// pieces along the verges, behind every actor. `root` belongs on the camera's centre; the answered scroller moves
/// the road, still until its speed is set.
RoadScroll& BuildRoad(Builder root, RoadTheme theme);

/// The land whose ground a stage's theme names as its `background`: the moor for no theme, or for a ground the road
/// has no scenery of its own for.
RoadTheme RoadThemeOf(const ThemeEnum* theme);

}  // namespace rm
