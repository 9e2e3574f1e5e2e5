/*
 * Sets a tint's alpha from a triangle wave over the clock: a quarter of the period gives half the
 * range. A duration of zero or less holds `minAlpha`.
 */
#include "foundation/extensions/image_extensions.h"

#include <cmath>

#include "engine/render/tintable.h"
#include "engine/time/time.h"

namespace rm {

void ImageExtensions::PulseAlpha(Tintable& image, float duration, float minAlpha, float maxAlpha) {
    const double phase = duration > 0 ? std::fmod(Time::PreciseNow() / duration, 1.0) : 0;
    const auto pulse = static_cast<float>(1 - std::abs(2 * phase - 1));
    image.SetTint(image.Tint().WithAlpha(minAlpha + (maxAlpha - minAlpha) * pulse));
}

}  // namespace rm
