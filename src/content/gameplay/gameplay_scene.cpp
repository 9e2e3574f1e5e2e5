#include "content/gameplay/gameplay_scene.h"

#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_stat_manager.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_layers.h"
#include "content/fight/road.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/hero_template.h"
#include "content/gameplay/run_variables.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/player_camera.h"

namespace rm {
namespace {

constexpr float cameraDepth = -10;

void BuildGameplay(SceneBuilder& scene) {
    FightLayers::Apply();
    // The hero is never steered: he stands at one height, which the enemies walk to.
    Enemies().playerPositionX.SetValue(0);
    Enemies().playerPositionY.SetValue(heroFightY);

    const Builder cameraRoot = scene.Root("camera").At(0, 0, cameraDepth);
    cameraRoot.Add<Camera>().SetOrthographicSize(gameplayOrthographicSize);
    auto& camera = cameraRoot.Add<PlayerCamera>();
    camera.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    camera.bottomScreenHeightWorldUnit = &RunValues().bottomScreenHeightWorldUnit;

    BuildRoad(scene.Root("road"), RoadTheme::Moor);
    const HeroParts hero = BuildHero(scene.Root("hero").At(0, heroFightY));
    BuildHeroPools(scene.Root("hero_pools"));
    scene.CreateFirst({&camera, &hero.stats, &hero.player, &hero.battle});
    scene.StartFirst({&camera, &hero.stats, &hero.player, &hero.battle});
}

}  // namespace

void DefineGameplayScene() {
    Scenes::Define(gameplaySceneName, BuildGameplay);
}

}  // namespace rm
