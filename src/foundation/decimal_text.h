#pragma once

#include <string>

namespace rm {

/// Prints `value` as a pattern like "0.##" does: at most `maxDecimals` decimals, without trailing zeros or a trailing
/// point, with a point as separator. The value is first cut to `significantDigits` (7 suits a float, 15 a double),
/// then rounded at the last decimal, halves away from zero, so that 999.999 prints as 1000 with two decimals.
std::string DecimalText(double value, int significantDigits, int maxDecimals);

/// A whole number with a comma between each group of three digits.
std::string GroupedText(double value);

}  // namespace rm
