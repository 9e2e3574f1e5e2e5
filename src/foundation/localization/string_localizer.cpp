/*
 * Looks a text up in the selected locale, then in a fallback, and turns a failure into the key
 * itself. Both tries go through TryGetEntry.
 */
#include "foundation/localization/string_localizer.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/texts/localization.h"

namespace rm {

bool StringLocalizer::GetLocalizedString(std::string_view table, std::string_view entryKey, const TextArgs* args,
                                         std::string& result) {
    try {
        const std::string& selected = Localization::SelectedLocale();
        if (TryGetEntry(table, selected, entryKey, args, result)) return true;
        // With no project locale set, English is the fallback.
        const std::string fallback = Localization::ProjectLocale().empty() ? "en" : Localization::ProjectLocale();
        if (TryGetEntry(table, fallback, entryKey, args, result)) return true;
        // Caught just below, so that a double miss is logged and answered in the same way as an
        // exception from the look-up itself.
        throw std::out_of_range(
            fmt::format("Even Fallback failed -> Locale: {} | Default Locale: {}", selected, fallback));
    } catch (const std::exception& error) {
        Log::Error("[StringLocalizer] Error resolving key '{}' in table '{}': {}", entryKey, table, error.what());
        result = std::string(entryKey);
        return false;
    }
}

bool StringLocalizer::TryGetEntry(std::string_view tableName, std::string_view locale, std::string_view entryKey,
                                  const TextArgs* args, std::string& result) {
    result.clear();
    // Stands in for null arguments, as the look-up takes a reference.
    static const TextArgs none;
    return Localization::TryGetIn(locale, tableName, entryKey, args ? *args : none, result);
}

}  // namespace rm
