/*
 * Sets the tween capacities, switches vertical sync off and derives the frame target from the
 * display's refresh rate, given as a fraction.
 */
#include "startup/display_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "platform/window.h"

namespace rm {

void DisplaySettings::Apply() {
    Tweens::SetCapacity(tweenCapacity, sequenceCapacity);
    Window::SetVSync(false);
    const Window::RefreshRate rate = Window::DisplayRefreshRate();
    Time::targetFrameRate = TargetFrameRate(rate.numerator, rate.denominator);
}

int DisplaySettings::TargetFrameRate(int numerator, int denominator) {
    if (denominator == 0) return unknownRateTarget;
    const double rate = static_cast<double>(numerator) / denominator;
    if (!std::isfinite(rate)) return lowestTarget;
    // 60000/1001 is about 59.94 and gives 59; 144/1 is cut to 120 and 24/1 raised to 30.
    return static_cast<int>(std::clamp(std::floor(rate), double(lowestTarget), double(highestTarget)));
}

}  // namespace rm
