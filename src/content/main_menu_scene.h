#pragma once

namespace rm {

/// The menu between runs: for now the world's backdrop, which the menu's frame and tabs will stand on.
void DefineMainMenuScene();

}  // namespace rm
