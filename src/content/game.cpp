#include "content/game.h"

#include "content/kit/inline_glyphs.h"
#include "content/showcase_scene.h"
#include "startup/splash_scene.h"

namespace rm {

void Game::DefineScenes() {
    kit::SetInlineGlyphs();
    DefineSplashScene();
    DefineShowcaseScene();
}

std::string Game::FirstScene() {
    return splashSceneName;
}

}  // namespace rm
