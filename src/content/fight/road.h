#pragma once

#include "engine/scene/builder.h"

namespace rm {

class RoadScroll;

/// The four lands a run crosses, each with its own ground and scenery.
enum class RoadTheme { Moor, Bog, Graveyard, Snow };

/// Builds the road under `root`: a dirt path between grass verges, with trees, rocks, fences and the theme's own
/// pieces along the verges, behind every actor. `root` belongs on the camera's centre; the answered scroller moves
/// the road, still until its speed is set.
RoadScroll& BuildRoad(Builder root, RoadTheme theme);

}  // namespace rm
