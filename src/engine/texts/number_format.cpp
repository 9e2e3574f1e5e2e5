/*
 * Turns doubles and spans of seconds into text by format strings. FormatNumber expands the short N
 * and P forms, splits the format at its semicolons, picks one section by the value's sign, and
 * reads it into counts and flags that Write applies to the rounded digits. The sign is settled
 * last, because only the written digits show whether a negative number came out as zero.
 * FormatDuration stands apart and reads its format in a single pass of its own.
 */
#include "engine/texts/number_format.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace rm {
namespace {

constexpr int significantDigits = 15;  // What a double holds faithfully; beyond that the digits are noise.

/// One section of a digit format, read.
struct Section {
    std::string prefix;
    std::string suffix;
    // Counts zeros only, not hashes: "#.##" leaves this at 0, so 0.5 is written as ".5".
    int minimumWholeDigits = 0;
    int minimumDecimals = 0;
    int maximumDecimals = 0;
    bool grouped = false;
    bool percent = false;
    int thousandsScale = 0;  ///< Commas right before the point divide by 1000 each.
};

/// Splits at the semicolons that are not quoted or escaped.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\\') {
            // Steps over the escaped character, so an escaped semicolon does not split.
            ++at;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == ';') {
            sections.push_back(format.substr(start, at - start));
            start = at + 1;
        }
    }
    // The last section has no semicolon after it. Even an empty format yields one entry, so the
    // caller may read index 0 unchecked.
    sections.push_back(format.substr(start));
    return sections;
}

// Placeholders become counts, and other text goes to the prefix or suffix. A comma's meaning
// depends on what follows it, so commas wait in pendingCommas: another whole digit turns them into
// grouping, the point or the section's end into a scale. Thus "#,0" groups, while "0,," divides by
// 1000 twice and writes 12345678 as 12.
Section ReadSection(std::string_view text) {
    Section section;
    bool seenDigit = false;
    bool inDecimals = false;
    int pendingCommas = 0;
    // Text between digits moves after them; the game's formats have none.
    const auto literal = [&](std::string_view piece) { (seenDigit ? section.suffix : section.prefix) += piece; };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\\' && at + 1 < text.size()) {
            literal(text.substr(++at, 1));
        } else if (c == '\'' || c == '"') {
            const std::size_t close = text.find(c, at + 1);
            // An unclosed quote takes in the rest of the section.
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            literal(text.substr(at + 1, end - at - 1));
            at = end;
        } else if (c == '0' || c == '#') {
            if (inDecimals) {
                ++section.maximumDecimals;
                // A '0' makes every decimal up to it mandatory: "0.0##" shows 1 to 3 decimals,
                // "0.##0" exactly 3.
                if (c == '0') section.minimumDecimals = section.maximumDecimals;
            } else {
                if (pendingCommas > 0) section.grouped = true;
                pendingCommas = 0;
                if (c == '0') ++section.minimumWholeDigits;
            }
            seenDigit = true;
        } else if (c == '.' && !inDecimals) {
            section.thousandsScale += pendingCommas;
            pendingCommas = 0;
            inDecimals = true;
        } else if (c == ',' && !inDecimals && seenDigit) {
            ++pendingCommas;
        } else {
            if (c == '%') section.percent = true;
            literal(text.substr(at, 1));
        }
    }
    section.thousandsScale += pendingCommas;
    return section;
}

/// The digits of `magnitude` rounded half up to `decimals` places: the whole part without leading zeros, and exactly
/// `decimals` decimals. Rounding works on the decimal digits, so 1.005 rounds up as written, not as stored.
std::pair<std::string, std::string> Digits(double magnitude, int decimals) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    const std::size_t exponentAt = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, exponentAt - 2);
    // How many digits stand before the point: 12345 has exponent 4, so 5. For 0.05 the exponent is
    // -2, which gives -1, and one zero is then put in front to bring the point to 0.
    int pointAt = std::stoi(scientific.substr(exponentAt + 1)) + 1;
    if (pointAt < 0) {
        digits.insert(0, std::size_t(-pointAt), '0');
        pointAt = 0;
    }
    const std::size_t cut = std::size_t(pointAt + decimals);
    if (digits.size() < cut) digits.append(cut - digits.size(), '0');
    // For 1.005 to 2 places the digits are 1005..., the point is at 1 and the cut at 3. The digit
    // there is '5', so the kept "100" becomes "101", read as 1 and 01.
    const bool roundUp = cut < digits.size() && digits[cut] >= '5';
    digits.resize(cut);
    if (roundUp) {
        std::ptrdiff_t i = std::ptrdiff_t(cut) - 1;
        for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
        // The kept digits were all nines, or none were kept, so the carry needs a new leading
        // digit. 0.996 to 2 places goes from "99" to "100" with the point moved to 1, giving 1 and
        // 00.
        if (i < 0) {
            digits.insert(0, "1");
            ++pointAt;
        } else {
            ++digits[i];
        }
    }
    std::string whole = digits.substr(0, pointAt);
    // Zero leaves the whole part empty. Write relies on this to recognise a zero and to pad by
    // length.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    return {whole, digits.substr(pointAt)};
}

std::string Group(const std::string& whole) {
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A comma goes in where the digits still to come form full groups of three: in "12345"
        // before the '3'.
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped;
}

/// Writes `magnitude`, not negative, by one section; tells whether anything but zeros was written.
std::string Write(double magnitude, const Section& section, bool& nonZero) {
    // Scaling comes before rounding, so the section's decimals apply to the number as shown.
    if (section.percent) magnitude *= 100;
    magnitude /= std::pow(1000.0, section.thousandsScale);
    auto [whole, decimals] = Digits(magnitude, section.maximumDecimals);
    nonZero = !whole.empty() || decimals.find_first_not_of('0') != std::string::npos;
    // Padded before grouping, so "0,000" writes 5 as "0,005".
    if (int(whole.size()) < section.minimumWholeDigits) {
        whole.insert(0, std::size_t(section.minimumWholeDigits) - whole.size(), '0');
    }
    while (int(decimals.size()) > section.minimumDecimals && decimals.back() == '0') decimals.pop_back();
    std::string text = section.prefix + (section.grouped ? Group(whole) : whole);
    if (!decimals.empty()) text += "." + decimals;
    return text + section.suffix;
}

/// "N2" and "P1" as the digit formats they stand for; any other text as itself.
std::string Expand(std::string_view format) {
    if (format.size() < 1 || format.size() > 3) return std::string(format);
    // Clearing this bit turns an ASCII lower-case letter into upper case, so "n2" works like "N2".
    const char kind = char(format[0] & ~0x20);
    if (kind != 'N' && kind != 'P') return std::string(format);
    // A letter with no digits after it means 2 decimals.
    int decimals = 2;
    if (format.size() > 1) {
        decimals = 0;
        for (const char digit : format.substr(1)) {
            if (digit < '0' || digit > '9') return std::string(format);
            decimals = decimals * 10 + (digit - '0');
        }
    }
    std::string expanded = "#,0";
    if (decimals > 0) expanded += "." + std::string(std::size_t(decimals), '0');
    return kind == 'P' ? expanded + "%" : expanded;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (format.empty()) return fmt::format("{}", value);
    const std::string expanded = Expand(format);
    // The sections are views into `expanded`, which must outlive them.
    const auto sections = SplitSections(expanded);
    const bool negative = value < 0;
    std::string_view chosen = sections[0];
    bool signed_ = negative;
    // An empty second section counts as absent: "0;" writes -5 by the first section, with the
    // minus sign put in front.
    if (negative && sections.size() >= 2 && !sections[1].empty()) {
        chosen = sections[1];
        signed_ = false;
    } else if (value == 0 && sections.size() >= 3 && !sections[2].empty()) {
        // Only an exact zero comes here; a value that merely rounds to zero keeps the section of
        // its sign.
        chosen = sections[2];
    }
    bool nonZero = false;
    const std::string text = Write(std::abs(value), ReadSection(chosen), nonZero);
    // A negative number that rounds to nothing is written as zero, with no sign.
    return signed_ && nonZero ? "-" + text : text;
}

std::string FormatDuration(double seconds, std::string_view format) {
    // Part seconds are dropped before the split, so 59.9 shows 59 seconds and does not round up to
    // a minute.
    const auto whole = std::int64_t(std::floor(std::abs(seconds)));
    const std::int64_t days = whole / 86400, hours = whole / 3600 % 24, minutes = whole / 60 % 60, rest = whole % 60;
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        if (c == '\\' && at + 1 < format.size()) {
            text += format[++at];
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = format.find(c, at + 1);
            const std::size_t end = close == std::string_view::npos ? format.size() : close;
            text += format.substr(at + 1, end - at - 1);
            at = end;
            continue;
        }
        if (c != 'd' && c != 'h' && c != 'm' && c != 's') {
            text += c;
            continue;
        }
        std::size_t run = 1;
        while (at + run < format.size() && format[at + run] == c) ++run;
        at += run - 1;
        const std::int64_t component = c == 'd' ? days : c == 'h' ? hours : c == 'm' ? minutes : rest;
        // The run's length is a minimum width: 5 minutes give "5" for "m" and "05" for "mm", and
        // longer numbers are not cut.
        text += fmt::format("{:0{}}", component, int(run));
    }
    return text;
}

}  // namespace rm
