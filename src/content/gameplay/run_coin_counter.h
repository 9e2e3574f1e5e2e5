#pragma once

#include "engine/scene/builder.h"

namespace rm {

class InGameCurrencyUI;

/// The run's coin counter, "x34", as a chip on `box`; its flying coins are drawn on `flyers`, a box over the whole
/// screen above everything they pass.
InGameCurrencyUI& BuildRunCoinCounter(Builder box, Builder flyers);

}  // namespace rm
