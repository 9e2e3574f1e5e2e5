#pragma once

#include <string>

#include "engine/texts/placeholders.h"

namespace rm {

/// The label of a level number, "Level 3", from the "System" entry "sys_level_text" and its variable "level".
class LevelNumberWrapperLocalization {
public:
    static std::string Localize(int level);
    /// The key itself when the text is missing.
    static std::string Localize(const std::string& level);

private:
    static inline TextArgs localizationArgs{{"level", ""}};
};

}  // namespace rm
