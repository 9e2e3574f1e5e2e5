/*
 * Sets up what the scenes share, defines each scene, and names the splash scene as the one to open
 * first.
 */
#include "content/game.h"

#include "content/fight/gameplay_enemies_scene.h"
#include "content/first_run/first_run_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/run_exits_wiring.h"
#include "content/kit/inline_glyphs.h"
#include "content/loading_scene.h"
#include "content/main_menu/main_menu_scene.h"
#include "content/showcase_scene.h"
#include "content/splash_scene.h"
#include "startup/splash_scene_name.h"

namespace rm {

void Game::DefineScenes() {
    kit::SetInlineGlyphs();
    ConnectRunExits();
    DefineSplashScene();
    DefineLoadingScene();
    DefineMainMenuScene();
    DefineShowcaseScene();
    DefineGameplayScene();
    DefineGameplayEnemiesScene();
    // Like the others it defines a scene without opening it: Scenes is given a name and the
    // function that builds it.
    DefineFirstRunScene();
}

std::string Game::FirstScene() {
    return splashSceneName;
}

}  // namespace rm
