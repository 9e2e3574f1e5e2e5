#pragma once

#include "engine/scene/builder.h"
#include "foundation/channels/variables.h"

namespace rm {

class ProgressMapSystem;
class ProgressMapUI;

/// What the progress map follows.
struct ProgressMapLinks {
    FloatVariable& distanceTravelled;
    ProgressMapSystem& system;
    /// The distance of the stage's end, where the slider is full.
    float fullDistance;
};

/// The progress map down the left edge of `box`, a full-screen box of the run's canvas: a track that fills gold
/// towards the stage's end at its top, with the hero's footprints climbing it as he travels. It waits off the edge
/// until the second stage module is placed.
ProgressMapUI& BuildProgressMap(Builder box, const ProgressMapLinks& links);

}  // namespace rm
