#include "foundation/helpers.h"

#include <cmath>
#include <stdexcept>

#include "foundation/decimal_text.h"

namespace rm {

std::string Helpers::FormatPercentage(double number) {
    constexpr double fourDecimals = 10000;
    constexpr int doubleDigits = 15;
    const double percent = std::nearbyint(number * 100 * fourDecimals) / fourDecimals;
    const bool whole = std::abs(percent - std::nearbyint(percent)) < 1e-10;
    return DecimalText(percent, doubleDigits, whole ? 0 : 2) + "%";
}

float Helpers::SolveProportion(float a, float b, float c) {
    if (a == 0) throw std::domain_error("A (the original value) cannot be zero.");
    return b * c / a;
}

}  // namespace rm
