#pragma once

#include <string>

namespace rm {

/// Shortens large numbers for counters and labels. The two forms differ on purpose: the whole-number form rounds
/// (999,999 gives "1000K") and stops at "B"; the float form first cuts to three significant digits (999,999 gives
/// "999K") and goes on to "T".
class NumberAbbreviationFormatter {
public:
    static constexpr float THOUSAND = 1000;
    static constexpr float TEN_THOUSAND = 10000;
    static constexpr float HUNDRED_THOUSAND = 100000;
    static constexpr float MILLION = 1000000;
    static constexpr float TEN_MILLION = 10000000;
    static constexpr float BILLION = 1000000000;
    static constexpr float TEN_BILLION = 10000000000;
    static constexpr float TRILLION = 999999995904;       // 1e12, as near as a float comes
    static constexpr float BIG_TRILLION = 9999999827968;  // 1e13 likewise

    static std::string Format(int num);
    static std::string Format(float num);
};

}  // namespace rm
