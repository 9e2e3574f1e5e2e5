#include "content/game.h"

#include "startup/splash_scene.h"

namespace rm {

void Game::DefineScenes() {
    DefineSplashScene();
}

std::string Game::FirstScene() {
    return splashSceneName;
}

}  // namespace rm
