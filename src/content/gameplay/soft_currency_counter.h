#pragma once

#include "engine/scene/builder.h"

namespace rm {

class InGameSoftCurrencyUI;

/// The counter of the soft currency the run has earned, on `box`, a strip of the run's canvas along its right edge
/// at the height where it shows; it waits out of sight past the edge. Its coins fly on `flyers`, a box over the
/// whole screen.
InGameSoftCurrencyUI& BuildSoftCurrencyCounter(Builder box, Builder flyers);

}  // namespace rm
