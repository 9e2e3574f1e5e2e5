/*
 * Steps the frame clock: real time adds the full frame length, scaled time the capped length times
 * the scale.
 */
#include "engine/time/time.h"

#include <algorithm>
#include <stdexcept>

namespace rm {

void Time::SetScale(float value) {
    // Negated so that NaN is refused too.
    if (!(value >= 0)) throw std::invalid_argument("The time scale cannot be negative");
    scale = value;
}

void Time::BeginFrame(double realSeconds) {
    ++frameCount;
    realDelta = std::min(static_cast<float>(realSeconds), longestFrame);
    delta = realDelta * scale;
    realNow += realSeconds;
    now += delta;
}

}  // namespace rm
