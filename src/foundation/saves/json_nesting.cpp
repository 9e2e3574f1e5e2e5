/*
 * Counts open brackets in one pass, skipping those inside strings; whether the text is valid JSON
 * is left to the parser.
 */
#include "foundation/saves/json_nesting.h"

#include <fmt/format.h>

#include <stdexcept>

namespace rm {

void JsonNesting::Check(std::string_view json) {
    int levels = 0;
    bool inText = false;
    bool escaped = false;
    for (const char c : json) {
        if (inText) {
            if (escaped) {
                // A backslash covers one character only, so \" stays inside the string while \\"
                // ends it.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inText = false;
            }
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            // 128 open levels pass; the 129th throws.
            if (++levels > mostLevels) {
                throw std::runtime_error(fmt::format("The JSON nests deeper than {} levels", mostLevels));
            }
        } else if (c == ']' || c == '}') {
            --levels;
        }
    }
}

}  // namespace rm
