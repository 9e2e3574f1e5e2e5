#include "content/game.h"

#include "content/kit/inline_glyphs.h"
#include "content/loading_scene.h"
#include "content/showcase_scene.h"
#include "startup/splash_scene.h"

namespace rm {

void Game::DefineScenes() {
    kit::SetInlineGlyphs();
    DefineSplashScene();
    DefineLoadingScene();
    DefineShowcaseScene();
}

std::string Game::FirstScene() {
    return splashSceneName;
}

}  // namespace rm
