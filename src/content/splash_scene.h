#pragma once

namespace rm {

/// The scene the program opens with: the splash artwork under the game's title, the loading bar with a tip for the
/// player, and the start-up that brings the game up behind them. It has its own input lock and pop-up layer, so that
/// an error during the start-up is on screen.
void DefineSplashScene();

}  // namespace rm
