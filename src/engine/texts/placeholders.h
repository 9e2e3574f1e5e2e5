#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"

namespace rm {

/// The values that a text's placeholders name. Positional placeholders take them in the order they were added.
using TextArgs = OrderedMap<std::string, std::string>;

/// Replaces `{name}` with the value of that name, and `{0}`, `{1}`, ... with the value of that name or else the
/// value in that position. A placeholder with no value, or one never closed, stays as written, so a missing value
/// shows rather than hides. `{{` and `}}` write single braces.
std::string FillPlaceholders(std::string_view pattern, const TextArgs& args);

}  // namespace rm
