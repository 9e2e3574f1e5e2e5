/*
 * Builds a level's label by setting the shared "level" variable and looking up the entry; the
 * number overload goes through the text one.
 */
#include "foundation/localization/level_number_wrapper_localization.h"

#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"

namespace rm {

std::string LevelNumberWrapperLocalization::Localize(int level) {
    return Localize(std::to_string(level));
}

std::string LevelNumberWrapperLocalization::Localize(const std::string& level) {
    localizationArgs["level"] = level;
    std::string result;
    // The returned flag can be ignored, because a miss leaves the key in the result.
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, "sys_level_text", &localizationArgs,
                                        result);
    return result;
}

}  // namespace rm
