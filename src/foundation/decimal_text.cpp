/*
 * Turns doubles into text through an integer mantissa and a count of decimals, so that rounding
 * and the removal of zeros are done on exact integers. GroupedText builds on DecimalText and adds
 * the commas afterwards.
 */
#include "foundation/decimal_text.h"

#include <fmt/format.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace rm {
namespace {

std::int64_t PowerOfTen(int exponent) {
    std::int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

}  // namespace

std::string DecimalText(double value, int significantDigits, int maxDecimals) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";

    // The scientific form gives the digits rounded to the nearest, as the value is first printed.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    const int exponent = std::atoi(scientific.c_str() + exponentAt + 1);

    // mantissa / 10^decimals is the value.
    std::int64_t mantissa = std::stoll(digits);
    // With 7 digits, 999.999 gives mantissa 9999990 and exponent 2, hence 4 decimals. Cutting to 2
    // divides by 100 and rounds up to 100000, which loses its zeros and prints as 1000.
    int decimals = significantDigits - 1 - exponent;
    if (decimals > maxDecimals) {
        const int dropped = decimals - maxDecimals;
        // Here the value is below a tenth of the last printed unit, so it rounds to 0. Leaving
        // early also keeps PowerOfTen within 64 bits for tiny values.
        if (dropped > significantDigits) {
            mantissa = 0;
        } else {
            const std::int64_t divisor = PowerOfTen(dropped);
            const std::int64_t remainder = mantissa % divisor;
            mantissa = mantissa / divisor + (remainder * 2 >= divisor ? 1 : 0);
        }
        decimals = maxDecimals;
    }
    while (decimals > 0 && mantissa % 10 == 0) {
        mantissa /= 10;
        --decimals;
    }
    if (mantissa == 0) return "0";

    std::string text = std::to_string(mantissa);
    if (decimals < 0) {
        text.append(-decimals, '0');
    } else if (decimals > 0) {
        // Pads so that a digit stands before the point: mantissa 5 with 2 decimals becomes 005,
        // then 0.05.
        if (static_cast<int>(text.size()) <= decimals) text.insert(0, decimals - text.size() + 1, '0');
        text.insert(text.size() - decimals, ".");
    }
    return value < 0 ? "-" + text : text;
}

std::string GroupedText(double value) {
    std::string digits = DecimalText(value, 15, 0);
    const std::size_t first = digits.front() == '-' ? 1 : 0;
    // Works from the right, so insertions don't shift the places still to come. Stopping at
    // `first` keeps a comma from following the minus sign, as in -123.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > static_cast<std::ptrdiff_t>(first); at -= 3) {
        digits.insert(at, ",");
    }
    return digits;
}

}  // namespace rm
