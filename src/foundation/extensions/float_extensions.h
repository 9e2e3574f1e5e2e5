#pragma once

#include "engine/core/math.h"

namespace rm::FloatExtensions {

/// Maps `input` from the old range onto the new one, clamped to it; an empty old range gives `newLow`.
constexpr float Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh) {
    const float t = oldLow == oldHigh ? 0 : Clamp01((input - oldLow) / (oldHigh - oldLow));
    return newLow + (newHigh - newLow) * t;
}

}  // namespace rm::FloatExtensions
