#include "content/kit/currency_chip.h"

#include <fmt/format.h>

#include <array>

#include "engine/text/text.h"

namespace rm::kit {

void CurrencyChip::SetCount(std::int64_t value) {
    count = value;
    label->SetText(Abbreviate(value));
}

std::string CurrencyChip::Abbreviate(std::int64_t count) {
    // Below this a count fits in full.
    constexpr std::int64_t shortenFrom = 10'000;
    constexpr std::array<const char*, 6> suffixes{"K", "M", "B", "T", "Q", "Qi"};
    const char* sign = count < 0 ? "-" : "";
    // Unsigned, so that the most negative count has a magnitude too.
    std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    if (magnitude < shortenFrom) return fmt::format("{}{}", sign, magnitude);

    std::size_t suffix = 0;
    std::uint64_t unit = 1000;
    while (suffix + 1 < suffixes.size() && magnitude / unit >= 1000) {
        unit *= 1000;
        ++suffix;
    }
    const std::uint64_t whole = magnitude / unit;
    // Tenths only while they keep the figure to three digits.
    if (whole >= 100) return fmt::format("{}{}{}", sign, whole, suffixes[suffix]);
    const std::uint64_t tenths = magnitude % unit / (unit / 10);
    if (tenths == 0) return fmt::format("{}{}{}", sign, whole, suffixes[suffix]);
    return fmt::format("{}{}.{}{}", sign, whole, tenths, suffixes[suffix]);
}

}  // namespace rm::kit
