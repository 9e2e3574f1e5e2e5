#pragma once

#include "engine/scene/builder.h"

namespace rm {

class StageCollectableChestsUI;

/// The world tab's three stage chests on a gold track, each labelled with its stage and day: the collectable stage's
/// chests that the player opens as he earns them. `row` is placed by the caller; the row hides itself until its
/// feature unlocks.
StageCollectableChestsUI& BuildStageChests(Builder row);

}  // namespace rm
