#include "foundation/number_abbreviation_formatter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "foundation/decimal_text.h"

namespace rm {
namespace {

constexpr int floatDigits = 7;

std::string Abbreviated(float quotient, int maxDecimals, const char* suffix) {
    return DecimalText(quotient, floatDigits, maxDecimals) + suffix;
}

}  // namespace

std::string NumberAbbreviationFormatter::Format(int num) {
    if (num <= 9999) return std::to_string(num);
    // The quotients are taken in single precision, as the counters have always shown them.
    const auto x = static_cast<float>(num);
    if (x >= BILLION) return Abbreviated(x / BILLION, 2, "B");
    if (num >= 10'000'000) return Abbreviated(x / MILLION, 1, "M");
    if (num >= 1'000'000) return Abbreviated(x / MILLION, 2, "M");
    if (num >= 100'000) return Abbreviated(x / THOUSAND, 1, "K");
    return Abbreviated(x / THOUSAND, 2, "K");
}

std::string NumberAbbreviationFormatter::Format(float num) {
    if (num < TEN_THOUSAND) return std::to_string(RoundToInt(num));

    const float exponent = std::max(std::floor(std::log10(num) - 2), 0.0f);
    const float power = std::pow(10.0f, exponent);
    const float b = power * std::floor(num / power);

    if (b >= BIG_TRILLION) return Abbreviated(b / TRILLION, 1, "T");
    if (b >= TRILLION) return Abbreviated(b / TRILLION, 2, "T");
    if (b >= TEN_BILLION) return Abbreviated(b / BILLION, 1, "B");
    if (b >= BILLION) return Abbreviated(b / BILLION, 2, "B");
    if (b >= TEN_MILLION) return Abbreviated(b / MILLION, 1, "M");
    if (b >= MILLION) return Abbreviated(b / MILLION, 2, "M");
    if (b >= HUNDRED_THOUSAND) return Abbreviated(b / THOUSAND, 1, "K");
    if (b >= TEN_THOUSAND) return Abbreviated(b / THOUSAND, 2, "K");
    return GroupedText(b);
}

}  // namespace rm
