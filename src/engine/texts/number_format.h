#pragma once

#include <string>
#include <string_view>

namespace rm {

/// Writes a number as the game's texts show it, with a point for decimals and a comma between thousands in every
/// language. Halves round away from zero. The formats:
///
///     "N0", "N2"      thousands separators and that many decimals: 12,345
///     "P1"            a percentage with that many decimals: 0.125 gives 12.5%
///     "0.##", "#,0"   digits: '0' always shown, '#' only when significant, '.' and ',' as above, '%' scales by 100
///     "+0;-#"         sections for positive (and zero), negative, and zero numbers; a negative number written by
///                     its own section shows no minus sign of its own, so -0.2 gives "-"
///
/// Text in quotes or after a backslash is copied, as is anything before the first digit or after the last.
std::string FormatNumber(double value, std::string_view format);

/// Writes a span of time with "mm:ss" (minutes within the hour, seconds within the minute, two digits each), and
/// likewise "hh", "h", "m", "s" and "d" (whole days). A colon may be written as "\:" too. The span's sign is not
/// shown.
std::string FormatDuration(double seconds, std::string_view format);

}  // namespace rm
