/*
 * Turns a time span into a short localized text. GetFormattedTime splits the span, Append sets a
 * unit's variable and adds its table entry to the shared buffer, and the icon and postfix follow.
 * A missing entry throws from Entry or RawEntry to the handler in GetFormattedTime, which falls
 * back on PlainClockText.
 */
#include "foundation/localization/time_localizer.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"

namespace rm {
namespace {

struct Parts {
    std::int64_t days, hours, minutes, seconds, ticks;
};

/// The components of a span, each with the span's sign, as a clock shows them.
Parts Split(TimeSpan span) {
    const std::int64_t total = span.count();
    // The denominator alone is the number of ticks in a second, so the period's numerator must be
    // 1.
    const std::int64_t perSecond = TimeSpan::period::den;
    const std::int64_t wholeSeconds = total / perSecond;
    // Division truncates toward zero and the remainder keeps the sign: 93784 seconds gives 1 day,
    // 2 hours, 3 minutes and 4 seconds, while -90 seconds gives -1 minute and -30 seconds.
    return {wholeSeconds / 86400, wholeSeconds / 3600 % 24, wholeSeconds / 60 % 60, wholeSeconds % 60,
            total % perSecond};
}

}  // namespace

std::string TimeLocalizer::Entry(const std::string& key) {
    std::string text;
    if (!Localization::TryGetIn(localizationTable, Constants::LOCALIZATION_TABLE_SYSTEM, key, args, text)) {
        throw std::out_of_range(fmt::format("no entry '{}' in table '{}' of {}", key,
                                            Constants::LOCALIZATION_TABLE_SYSTEM, localizationTable));
    }
    return text;
}

std::string TimeLocalizer::RawEntry(const std::string& key) {
    // The postfix is plain text: it is not formatted, so it fills no placeholder.
    static const TextArgs none;
    std::string text;
    if (!Localization::TryGetIn(localizationTable, Constants::LOCALIZATION_TABLE_SYSTEM, key, none, text)) {
        throw std::out_of_range(fmt::format("no entry '{}' in table '{}' of {}", key,
                                            Constants::LOCALIZATION_TABLE_SYSTEM, localizationTable));
    }
    return text;
}

void TimeLocalizer::Append(const char* variable, std::int64_t value, const std::string& key) {
    // Must be set before Entry reads it. The other variables keep their values from earlier units
    // and calls, so an entry should name only its own unit's variable.
    args[variable] = std::to_string(value);
    if (!sb.empty()) sb += ' ';
    sb += Entry(key);
}

void TimeLocalizer::UpdateTable() {
    std::string probe;
    static const TextArgs none;
    // The day text stands for the whole table: once it is found, the other time texts are read
    // from the same locale, with no fallback for each.
    if (Localization::TryGetIn(Localization::SelectedLocale(), Constants::LOCALIZATION_TABLE_SYSTEM, CONST_ENTRY_DAY,
                               none, probe)) {
        localizationTable = Localization::SelectedLocale();
    } else {
        localizationTable = Localization::ProjectLocale().empty() ? "en" : Localization::ProjectLocale();
    }
}

std::string TimeLocalizer::GetFormattedTime(TimeSpan timeSpan, bool useClockIcon, PostfixType postfixType,
                                            int minimumRemainingMinutesToUpdateSeconds) {
    const Parts parts = Split(timeSpan);
    try {
        if (localizationTable.empty()) UpdateTable();
        // The buffer still holds the previous call's text, or part of it if that call threw.
        sb.clear();
        if (parts.days > 0) {
            Append("d", parts.days, CONST_ENTRY_DAY);
            // A zero unit is left out and no smaller one takes its place: 1 day, 0 hours and 30
            // minutes shows the day alone.
            if (parts.hours > 0) Append("h", parts.hours, CONST_ENTRY_HOUR);
        } else if (parts.hours > 0) {
            Append("h", parts.hours, CONST_ENTRY_HOUR);
            if (parts.minutes > 0) Append("m", parts.minutes, CONST_ENTRY_MINUTE);
        } else if (parts.minutes > 0) {
            Append("m", parts.minutes, CONST_ENTRY_MINUTE);
            // With a limit of 10, 9 minutes 0 seconds shows both units, but 10 minutes 5 seconds
            // shows only the minutes.
            if (parts.seconds >= 0 && parts.minutes < minimumRemainingMinutesToUpdateSeconds) {
                Append("s", parts.seconds, CONST_ENTRY_SECOND);
            }
        } else if (parts.seconds < 0) {
            // A span of -5 seconds fails the tests above and leaves here, without icon or postfix.
            return {};
        } else {
            Append("s", parts.seconds, CONST_ENTRY_SECOND);
        }

        std::string postfix;
        if (postfixType == PostfixType::LEFT) postfix = RawEntry(CONST_ENTRY_TIME_LEFT);
        if (postfixType == PostfixType::AGO) postfix = RawEntry(CONST_ENTRY_TIME_AGO);
        // The icon joins the last unit without a blank, while the postfix gets one before it.
        if (useClockIcon) sb += CONST_CLOCK_ICON;
        if (postfixType != PostfixType::NONE) {
            sb += ' ';
            sb += postfix;
        }
        // Returned as a copy, so the next call may clear the buffer.
        return sb;
    } catch (const std::exception& error) {
        std::string secondEntry;
        static const TextArgs none;
        // The answer is ignored, since this text only goes into the report.
        Localization::TryGetIn(localizationTable, Constants::LOCALIZATION_TABLE_SYSTEM, CONST_ENTRY_SECOND, none,
                               secondEntry);
        Log::Crash("InternalFormatSecond Exception Log: \nTimeSpan: {}\nLocalizationTable: {}\nEntry(Seconds): {}\n{}",
                   PlainClockText(timeSpan), localizationTable, secondEntry, error.what());
        return PlainClockText(timeSpan);
    }
}

std::string TimeLocalizer::PlainClockText(TimeSpan timeSpan) {
    const Parts parts = Split(timeSpan);
    // The sign is written once in front, so the parts below are printed by magnitude.
    std::string text = timeSpan.count() < 0 ? "-" : "";
    if (parts.days != 0) text += fmt::format("{}.", std::llabs(parts.days));
    text +=
        fmt::format("{:02}:{:02}:{:02}", std::llabs(parts.hours), std::llabs(parts.minutes), std::llabs(parts.seconds));
    // Padded to seven digits, so that 5000000 ticks print as ".5000000" and 5 ticks as ".0000005".
    if (parts.ticks != 0) text += fmt::format(".{:07}", std::llabs(parts.ticks));
    return text;
}

}  // namespace rm
