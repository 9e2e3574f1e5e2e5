#pragma once

namespace rm {

/// The scene the program opens with, and that a soft restart opens again.
inline constexpr const char* splashSceneName = "Splash";

}  // namespace rm
