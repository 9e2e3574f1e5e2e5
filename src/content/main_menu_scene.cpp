/*
 * Registers the main menu scene by name, with a builder that adds the camera first and then lays
 * the backdrop.
 */
#include "content/main_menu_scene.h"

#include "content/ground_art.h"
#include "engine/scene/scenes.h"
#include "startup/main_menu_scene_name.h"

namespace rm {
namespace {

void BuildMainMenu(SceneBuilder& scene) {
    AddArtCamera(scene);
    PlaceOnGround(scene, "world backdrop", "menu/world_backdrop", 0);
}

}  // namespace

void DefineMainMenuScene() {
    Scenes::Define(mainMenuSceneName, BuildMainMenu);
}

}  // namespace rm
