#include "foundation/number_abbreviation_formatter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/texts/number_format.h"

namespace rm {
namespace {

/// A float is printed from the seven digits it holds, so 1.005f shows as 1.01 with two decimals, not as 1.
std::string Abbreviated(float quotient, const char* format, const char* suffix) {
    return FormatNumber(std::stod(fmt::format("{:.7g}", quotient)), format) + suffix;
}

}  // namespace

std::string NumberAbbreviationFormatter::Format(int num) {
    if (num <= 9999) return std::to_string(num);
    // The quotients are taken in single precision, as the counters have always shown them.
    const auto x = static_cast<float>(num);
    if (x >= BILLION) return Abbreviated(x / BILLION, "0.##", "B");
    if (num >= 10'000'000) return Abbreviated(x / MILLION, "0.#", "M");
    if (num >= 1'000'000) return Abbreviated(x / MILLION, "0.##", "M");
    if (num >= 100'000) return Abbreviated(x / THOUSAND, "0.#", "K");
    return Abbreviated(x / THOUSAND, "0.##", "K");
}

std::string NumberAbbreviationFormatter::Format(float num) {
    if (num < TEN_THOUSAND) return std::to_string(RoundToInt(num));

    const float exponent = std::max(std::floor(std::log10(num) - 2), 0.0f);
    const float power = std::pow(10.0f, exponent);
    const float b = power * std::floor(num / power);

    if (b >= BIG_TRILLION) return Abbreviated(b / TRILLION, "0.#", "T");
    if (b >= TRILLION) return Abbreviated(b / TRILLION, "0.##", "T");
    if (b >= TEN_BILLION) return Abbreviated(b / BILLION, "0.#", "B");
    if (b >= BILLION) return Abbreviated(b / BILLION, "0.##", "B");
    if (b >= TEN_MILLION) return Abbreviated(b / MILLION, "0.#", "M");
    if (b >= MILLION) return Abbreviated(b / MILLION, "0.##", "M");
    if (b >= HUNDRED_THOUSAND) return Abbreviated(b / THOUSAND, "0.#", "K");
    if (b >= TEN_THOUSAND) return Abbreviated(b / THOUSAND, "0.##", "K");
    return FormatNumber(b, "#,0");
}

}  // namespace rm
