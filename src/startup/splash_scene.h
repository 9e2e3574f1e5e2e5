#pragma once

namespace rm {

/// The scene the program opens with: the splash artwork, filling the screen at any of the game's aspects, under the
/// game's title.
inline constexpr const char* splashSceneName = "Splash";
void DefineSplashScene();

}  // namespace rm
