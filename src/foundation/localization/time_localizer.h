#pragma once

#include <cstdint>
#include <string>

#include "engine/texts/placeholders.h"
#include "engine/time/clock.h"

namespace rm {

/// Short duration texts for countdowns and ages: "2d 5h", "9m 0s", with an optional clock glyph and "ago" or "left".
/// The unit texts come from the "System" table; its entries name the variables "d", "h", "m" and "s".
///
/// Countdown labels refresh every second on several screens, so the chosen locale and the variables are kept for
/// the whole run. A call must end before the next begins.
class TimeLocalizer {
public:
    enum class PostfixType { NONE = 0, AGO = 1, LEFT = 2 };

    static inline const std::string CONST_ENTRY_DAY = "sys_time_day";
    static inline const std::string CONST_ENTRY_HOUR = "sys_time_hour";
    static inline const std::string CONST_ENTRY_MINUTE = "sys_time_minute";
    static inline const std::string CONST_ENTRY_SECOND = "sys_time_second";
    static inline const std::string CONST_ENTRY_TIME_AGO = "sys_time_ago";
    static inline const std::string CONST_ENTRY_TIME_LEFT = "sys_time_left";
    static inline const std::string CONST_CLOCK_ICON = "<sprite=22>";

    /// The two largest units that the span's own day, hour, minute and second parts have, but never minutes beside
    /// days. Below `minimumRemainingMinutesToUpdateSeconds` minutes the seconds show too, even at 0, so that a
    /// countdown visibly ticks. A span below a minute whose seconds are negative gives the empty text.
    ///
    /// A text that cannot be made is reported to the crash reporter and replaced by the span's plain clock text.
    static std::string GetFormattedTime(TimeSpan timeSpan, bool useClockIcon, PostfixType postfixType,
                                        int minimumRemainingMinutesToUpdateSeconds);
    /// Chooses the locale the texts come from: the selected one when its "System" table has the day text, else the
    /// project locale. First use does this, and so must a soft restart, which follows a change of language.
    static void UpdateTable();

    /// As a span prints when no text can be made: "-1.02:03:04.5000000".
    static std::string PlainClockText(TimeSpan timeSpan);

private:
    static std::string Entry(const std::string& key);
    /// Sets the unit's variable and adds its text, after a blank if it is the second unit.
    static void Append(const char* variable, std::int64_t value, const std::string& key);
    static std::string RawEntry(const std::string& key);

    static inline TextArgs args{{"d", "0"}, {"h", "0"}, {"m", "0"}, {"s", "0"}};
    static inline std::string sb;
    /// The locale whose "System" table is read; empty until first use.
    static inline std::string localizationTable;
};

}  // namespace rm
