#pragma once

#include <vector>

namespace rm {

class Template;

/// The ids of the first run's tutorials, as the title data's "tutorial_config" lists them.
namespace FirstRunTutorials {
inline constexpr const char* intro = "first_run_intro";
inline constexpr const char* bag = "first_run_bag";
inline constexpr const char* end = "first_run_end";
}  // namespace FirstRunTutorials

/// The templates of the first run's tutorials, in the order the tutorial system loads them: the opening with the
/// swipe lesson, the bag lesson of the first battle, and the pointer home from the end screen. Each wakes with the
/// first run's scene; the opening starts at once, the bag lesson after it, and the last as the run's end is reckoned.
const std::vector<const Template*>& FirstRunTutorialTemplates();

}  // namespace rm
