#pragma once

#include "engine/scene/builder.h"

namespace rm {

class EncounterSystem;
class NoopSystem;

// The stage events that end as soon as they start, each with its icon for the day-cycle strip. The scene wires
// their `OnEnded` to re-arm the advance button, as nothing else in them does.

/// A stage where the hiker just walks on.
NoopSystem& BuildNoopEvent(Builder root);
/// A meeting on the road.
EncounterSystem& BuildEncounterEvent(Builder root);

}  // namespace rm
