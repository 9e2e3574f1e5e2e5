#pragma once

#include <string>
#include <string_view>

#include "engine/texts/placeholders.h"

namespace rm {

/// How every text the player reads is looked up: in the selected locale, then in the project locale. It never
/// throws, so a screen always has something to show.
class StringLocalizer {
public:
    /// True when a text was found, which `result` then holds with the values of `args` filled in. Otherwise
    /// `result` is the key itself and the miss is logged as an error. `args` may be null.
    static bool GetLocalizedString(std::string_view table, std::string_view entryKey, const TextArgs* args,
                                   std::string& result);
    /// One look-up in one locale. An empty text counts as missing; `result` is then left empty.
    static bool TryGetEntry(std::string_view tableName, std::string_view locale, std::string_view entryKey,
                            const TextArgs* args, std::string& result);
};

}  // namespace rm
