/*
 * Fills a text's placeholders in one pass from left to right, asking ValueOf for each name between
 * braces and copying whatever it cannot resolve.
 */
#include "engine/texts/placeholders.h"

#include <charconv>

namespace rm {
namespace {

// The name is tried first, so a value named "0" wins over the one in position 0. The whole name
// must be a number within range to count as a position. The result points into `args`.
const std::string* ValueOf(std::string_view name, const TextArgs& args) {
    if (const std::string* named = args.Find(name)) return named;
    std::size_t position = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
    if (name.empty() || error != std::errc() || end != name.data() + name.size() || position >= args.size()) {
        return nullptr;
    }
    return &(args.begin() + std::ptrdiff_t(position))->second;
}

}  // namespace

std::string FillPlaceholders(std::string_view pattern, const TextArgs& args) {
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool doubled = at + 1 < pattern.size() && pattern[at + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            filled += c;
            ++at;
            continue;
        }
        if (c == '{') {
            const std::size_t close = pattern.find('}', at + 1);
            if (close != std::string_view::npos) {
                if (const std::string* value = ValueOf(pattern.substr(at + 1, close - at - 1), args)) {
                    // The value is not scanned again, so braces inside it are kept as they are.
                    filled += *value;
                    at = close;
                    continue;
                }
            }
        }
        // An unresolved brace is copied alone and scanning goes on right after it, so a later
        // placeholder is still filled.
        filled += c;
    }
    return filled;
}

}  // namespace rm
