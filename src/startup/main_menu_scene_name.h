#pragma once

namespace rm {

/// The menu between runs, which the start-up hands over to.
inline constexpr const char* mainMenuSceneName = "Main Menu";

}  // namespace rm
