/*
 * Computes the eased progress for each kind of ease. Evaluate settles the defaults and picks the
 * formula; the helpers hold the shapes that several eases share. Many out eases are the in ease
 * mirrored, 1 - f(1 - t), and in-out eases join two half-size curves at 0.5.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace rm {
namespace {

constexpr float defaultOvershoot = 1.70158f;
// The in-out back ease steepens its overshoot so that each half pulls as far as a plain back ease.
constexpr float inOutBackFactor = 1.525f;
constexpr float defaultPeriod = 0.3f;
constexpr float pi = std::numbers::pi_v<float>;

float In(float t, float power) {
    return std::pow(t, power);
}
float Out(float t, float power) {
    return 1 - std::pow(1 - t, power);
}
float InOut(float t, float power) {
    // The factor makes the first half reach exactly 0.5 at the middle, where the second takes
    // over: with power 2, t = 0.25 gives 2 * 0.0625 = 0.125.
    return t < 0.5f ? std::pow(2.0f, power - 1) * std::pow(t, power) : 1 - std::pow(-2 * t + 2, power) / 2;
}

// Runs from 0 to 1 but is negative while t is below s / (s + 1), about 0.63 for the default
// overshoot.
float InBack(float t, float s) {
    return (s + 1) * t * t * t - s * t * t;
}

float OutElastic(float t, float amplitude, float period) {
    // The ends are pinned because the decaying wave has not quite died out at 1.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float a = std::max(amplitude, 1.0f);
    // Shifts the wave so that the curve starts at 0. The arcsine needs an argument of at most 1,
    // hence the amplitude's lower bound above.
    const float shift = period / (2 * pi) * std::asin(1 / a);
    return a * std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * pi / period) + 1;
}

/// Up and down `count` times; `shape` eases each leg.
float Flash(float t, float overshoot, Ease shape) {
    const int count = std::max(1, static_cast<int>(std::lround(overshoot > 0 ? overshoot : 1)));
    if (t >= 1) return count % 2 == 1 ? 1 : 0;
    const float legs = t * count;
    const int leg = static_cast<int>(legs);
    const float within = Evaluate(shape, legs - leg);
    // Odd legs run back down. With 2 legs and InQuad, t = 0.75 is halfway through leg 1, so 1 -
    // 0.25 = 0.75.
    return leg % 2 == 0 ? within : 1 - within;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
    // The one `overshoot` argument serves as the back eases' pull, the elastic amplitude or the
    // flash count, each with its own default.
    const float s = overshoot > 0 ? overshoot : defaultOvershoot;
    const float amplitude = overshoot > 0 ? overshoot : 1;
    const float p = period > 0 ? period : defaultPeriod;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad: return In(t, 2);
        case Ease::OutQuad: return Out(t, 2);
        case Ease::InOutQuad: return InOut(t, 2);
        case Ease::InCubic: return In(t, 3);
        case Ease::OutCubic: return Out(t, 3);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InQuart: return In(t, 4);
        case Ease::OutQuart: return Out(t, 4);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::InQuint: return In(t, 5);
        case Ease::OutQuint: return Out(t, 5);
        case Ease::InOutQuint: return InOut(t, 5);
        // Without the check the curve would start at 2^-10 instead of 0.
        case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::InOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
        case Ease::InBack: return InBack(t, s);
        case Ease::OutBack: return 1 - InBack(1 - t, s);
        case Ease::InOutBack: {
            const float steep = s * inOutBackFactor;
            return t < 0.5f ? InBack(2 * t, steep) / 2 : 1 - InBack(2 - 2 * t, steep) / 2;
        }
        case Ease::InElastic: return 1 - OutElastic(1 - t, amplitude, p);
        case Ease::OutElastic: return OutElastic(t, amplitude, p);
        case Ease::InOutElastic:
            // Each half plays a whole elastic curve in half the time, so the period is stretched
            // to keep the wobble from getting too quick: 0.3 becomes 0.45 within a half, 0.225 of
            // the whole.
            return t < 0.5f ? (1 - OutElastic(1 - 2 * t, amplitude, p * 1.5f)) / 2
                            : (1 + OutElastic(2 * t - 1, amplitude, p * 1.5f)) / 2;
        case Ease::Flash: return Flash(t, overshoot, Ease::Linear);
        case Ease::InFlash: return Flash(t, overshoot, Ease::InQuad);
        case Ease::OutFlash: return Flash(t, overshoot, Ease::OutQuad);
        case Ease::InOutFlash: return Flash(t, overshoot, Ease::InOutQuad);
    }
    // Reached only by a value outside the enumeration, which is treated as linear.
    return t;
}

}  // namespace rm
