/*
 * Puts the enemy scene together from its pools, the enemy manager and the spawner, and defines it
 * under its name. The manager and the spawner get pointers into the content that Enemies()
 * answers, so they work on its shared values rather than on copies. That content must therefore
 * outlive the scene.
 */
#include "content/fight/gameplay_enemies_scene.h"

#include "combat/enemies/enemy_manager.h"
#include "combat/enemies/enemy_spawner.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/wave_enemies.h"
#include "content/gameplay/combat_text_pool.h"
#include "engine/scene/scenes.h"

namespace rm {
namespace {

void BuildGameplayEnemies(SceneBuilder& scene) {
    EnemyContent& enemies = Enemies();
    BuildEnemyPools(scene.Root("enemy_pools"));
    BuildWaveEnemyPools(scene.Root("wave_enemy_pools"));
    BuildCombatTextPool(scene.Root("combat_texts"));
    scene.Root("enemy_manager").Add<EnemyManager>().killCount = &enemies.killCount;
    auto& spawner = scene.Root("enemy_spawner").Add<EnemySpawner>();
    spawner.topScreenHeightWorldUnit = &enemies.topScreenHeightWorldUnit;
    // The battle switches it on once it has given it the waves.
    spawner.SetEnabled(false);
}

}  // namespace

void DefineGameplayEnemiesScene() {
    Scenes::Define(gameplayEnemiesSceneName, BuildGameplayEnemies);
}

}  // namespace rm
