#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "combat/damage/health_component.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/scene/scene_object.h"
#include "merge/active_merge_item.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_so.h"
#include "support/engine_test.h"
#include "support/fight_scenes.h"
#include "support/offscreen_display.h"

namespace rm {

/// The run's fight world with its enemy scene beside it, a run's backpack and a battle on, as a fight has them.
/// Items go into the backpack through the grid, as the player places them.
class GameplayTest : public EngineTest {
public:
    /// Where every item fits: the lower right of the starting cells, which shapes cover up and to the left of.
    static constexpr Vec2Int corner{4, 3};

protected:
    /// With a window of `screen` pixels, when the test takes pictures.
    explicit GameplayTest(int enemyHealth = defaultEnemyHealth, std::optional<Vec2Int> screen = {})
        : display(screen ? std::make_unique<OffscreenDisplay>(screen->x, screen->y) : nullptr),
          scenes(enemyHealth, enemyDamage, LoadSceneMode::Additive) {
        RunFrames();
        BattleSystem::IsBattleHappening = true;
    }
    ~GameplayTest() override {
        BattleSystem::IsBattleHappening = false;
        if (Scenes::Find(gameplayEnemiesSceneName)) Scenes::Unload(gameplayEnemiesSceneName);
        if (Scenes::Find(fightSceneName)) Scenes::Unload(fightSceneName);
        RunFrames(2);
    }

    PlayerBattleSystem& Battle() const { return *PlayerBattleSystem::instance; }
    HealthComponent& HeroHealth() const { return *Player::instance->healthComponent; }

    /// An item of the backpack at a tier, as the backpack makes it, placed in the run's grid at `at`.
    ActiveMergeItem& Place(std::string_view itemId, int tier, Vec2Int at = corner) {
        ActiveMergeItem& item = Instantiate<ActiveMergeItem>(&BackpackItemTemplate(itemId, tier));
        Scenes::Move(item.Object(), *Scenes::Find(fightSceneName));
        EXPECT_TRUE(MergeSystemRuntime::instance->RuntimeGrid().PlaceItem(at, item)) << itemId;
        return item;
    }
    /// A zombie from its pool, standing at `at`.
    EnemyKillable& Zombie(Vec3 at) {
        EnemyKillable& zombie = *Enemies().Kind("zombie").pool.Pool()->Get();
        zombie.Object().SetPosition(at);
        return zombie;
    }
    /// The window as it stands, kept under screens/ as `name`_`height`.png.
    void Picture(const std::string& name, int height) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        display->SavePicture(folder / (name + "_" + std::to_string(height) + ".png"));
    }
    /// How much health the enemies on the road have lost.
    static float DamageTaken() {
        float lost = 0;
        for (const Ref<EnemyKillable>& enemy : Scenes::FindAll<EnemyKillable>()) {
            lost += enemy->healthComponent->Max() - enemy->healthComponent->Current();
        }
        return lost;
    }

    static constexpr int defaultEnemyHealth = 100000;
    static constexpr int enemyDamage = 1;

    std::unique_ptr<OffscreenDisplay> display;
    FightScenes scenes;
};

}  // namespace rm
