/*
 * Converts between calendar times and their text in JSON records, down to a single tick.
 * `FormatDateTime` writes UTC with a closing "Z"; `ParseDateTime` also takes a space in place of
 * the "T", a missing zone, which it reads as UTC, or a numeric offset, which it converts to UTC.
 */
#include "items/record_json.ipp"

#include <charconv>

namespace rm::RecordJson {
namespace {

constexpr int fractionDigits = 7;  // The calendar counts 100 ns ticks.

// Reads exactly `count` characters as one number; stopping before the last of them, as in "1x",
// throws.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    const char* begin = text.data() + at;
    if (at + count > text.size() || std::from_chars(begin, begin + count, value).ptr != begin + count) {
        throw std::runtime_error("'" + std::string(text) + "' is not a date and time");
    }
    return value;
}

}  // namespace

std::string FormatDateTime(DateTime time) {
    // Rounding down rather than towards zero keeps the time of day from going negative for dates
    // before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{time - day};
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (const auto ticks = clock.subseconds().count(); ticks != 0) {
        // Padding to seven digits keeps the leading zeros: 1200 ticks become "0001200", and
        // without the trailing zeros ".00012".
        std::string fraction = fmt::format("{:0{}}", ticks, fractionDigits);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        text += "." + fraction;
    }
    return text + "Z";
}

DateTime ParseDateTime(std::string_view text) {
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || (text[10] != 'T' && text[10] != ' ') ||
        text[13] != ':' || text[16] != ':') {
        throw std::runtime_error("'" + std::string(text) + "' is not a date and time");
    }
    const std::chrono::year_month_day date{std::chrono::year(Digits(text, 0, 4)),
                                           std::chrono::month(unsigned(Digits(text, 5, 2))),
                                           std::chrono::day(unsigned(Digits(text, 8, 2)))};
    const int hours = Digits(text, 11, 2), minutes = Digits(text, 14, 2), seconds = Digits(text, 17, 2);
    // A second of 60 is accepted and carries over: 23:59:60 becomes midnight of the next day.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 60) {
        throw std::runtime_error("'" + std::string(text) + "' is not a date and time");
    }
    DateTime time = std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes) +
                    std::chrono::seconds(seconds);
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        std::int64_t ticks = 0;
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // Digits past the seventh are read but dropped, not rounded, which also keeps `ticks`
            // from overflowing.
            if (digits < fractionDigits) ticks = ticks * 10 + (text[at] - '0');
        }
        if (digits == 0) throw std::runtime_error("'" + std::string(text) + "' is not a date and time");
        // Scales a short fraction up to ticks: ".5" gives 5, and six more steps make it 5000000,
        // half a second.
        for (std::size_t d = digits; d < fractionDigits; ++d) ticks *= 10;
        time += TimeSpan(ticks);
    }
    const std::string_view zone = text.substr(at);
    if (zone.empty() || zone == "Z") return time;
    if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':') {
        // A positive offset means local time is ahead of UTC, so it is subtracted: 12:00+02:00 is
        // 10:00 UTC.
        const auto offset = std::chrono::hours(Digits(zone, 1, 2)) + std::chrono::minutes(Digits(zone, 4, 2));
        return zone[0] == '+' ? time - offset : time + offset;
    }
    throw std::runtime_error("'" + std::string(text) + "' is not a date and time");
}

}  // namespace rm::RecordJson
