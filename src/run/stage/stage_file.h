#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/enemies/wave_enemy.h"
#include "engine/assets/json_node.h"
#include "engine/core/ordered_map.h"
#include "foundation/pools/object_pool_behaviour.h"
#include "merge/merge_system_settings_so.h"
#include "profile/stage_database.h"
#include "run/events/battle_enemy_warning_so.h"
#include "run/events/stage_system_config_battle.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "run/stage/system_definition.h"
#include "run/stage/theme_enum.h"

namespace rm {

class EnemyKillable;

/// The stages as authored in assets/data/stages.json: their costs, enemy strength, rewards, themes and days. It owns
/// every asset it makes for as long as it lives; the game's copy lives as long as the process.
///
/// An event is authored once under a name, with its kind and, for kinds that take one, the name of its
/// configuration; days and expeditions then name events. The game supplies the template of each kind and the
/// configurations by name. Reading checks the rules that the run relies on: every day sleeps, fixed on Night, and
/// nowhere else, with one sleep event per stage; a run holds at most one wave; no two fixed events share a day stage;
/// expeditions are of the expedition kind and are there whenever a day can leave a stage free; reward tables pay only
/// soft and hard currency; every battle spawns at least one enemy;
/// a stage's collectable chests, when it has them, are three, earned on days within the stage's own, in order, and
/// give only the items the game lets them. Each
/// mistake throws a `DataError` naming the file and the field.
///
/// The file also names the battles' difficulties, the battles that events take as configuration (their waves, and
/// what their chests and rolls give) and the backpacks that stages play with (the pools their offers draw from).
/// Items are named by their id and tier as the game's item templates are, such as "shotgun_t2"; cell pieces by id.
///
///     "difficulties": {"hard": {"type": "Hard", "title": "sys_battle_hard", "sprite": "icons/swords"}},
///     "battles": {"battle_moor": {"difficulty": "hard", "merchantCoinsOnVictory": 2, "giveAmmoOnVictory": false,
///                 "waves": [{"enemy": "zombie", "count": 6, "startTime": 0, "spawnInterval": [0.6, 1.4],
///                            "spawnX": [-3, 3], "softCurrency": [0.1, 0.2]}],
///                 "items": {"initialContainerItems": ["slingshot_t1"], "rollItemSequence": [],
///                           "rollAdItemChance": 0.25, "luckyItemChance": 0.1}}},
///     "backpacks": {"moor": {"maxItemBubbleAds": 2, "adOffers": {"CellItem": 2, "ContextualItem": 1},
///                   "items": {"slingshot_t1": 10}, "cellPieces": {"cell_single": 1}}},
///
///     "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask", "music": "music_road_day",
///                "fightMusic": "music_fight", "startTitle": "sys_run_stageinfo", "startLog": "log_first_entry"}},
///     "events": {"sleep_tent": {"kind": "sleep", "config": "sleep_tent"}},
///     "stages": [{"name": "stage_moor", "theme": "moor", "playEnergyCost": 5, "battleVictoryBaseSoftCurrency": 20,
///                 "stageEnemyBaseHealth": 40, "stageEnemyBaseDamage": 6, "victoryReward": {"SC": [100, 150]},
///                 "expeditions": ["expedition_moor"], "collectableChests": [{"day": 1, "reward": {"SC": [80, 80]}},
///                 {"day": 2, "reward": {"HC": [10, 10]}}, {"day": 3, "reward": {"SC": [150, 150], "HC": [10, 10]}}],
///                 "days": [[{"event": "sleep_tent", "dayStage": "Night"}, {"event": "shop", "randomDayStage":
///                 true}]]}]
class StageFile {
public:
    static constexpr std::string_view file = "data/stages.json";
    static constexpr std::string_view sleepKind = "sleep";
    static constexpr std::string_view waveKind = "wave";
    static constexpr std::string_view expeditionKind = "expedition";
    static constexpr std::string_view battleKind = "battle";
    static constexpr int collectableChestCount = 3;

    /// Where a wave's enemies come from: a pool, or a new one from a template each time.
    struct WaveEnemySource {
        Ref<ObjectPoolBehaviourChannel<EnemyKillable>> pool;
        const Template* enemyTemplate = nullptr;
    };

    /// Whether a configuration is of the type a kind of event keeps.
    using ConfigTest = bool (*)(const Ref<StageSystemConfig>&);
    template <class Config>
    static bool IsOf(const Ref<StageSystemConfig>& config) {
        return config.template As<Config>() != nullptr;
    }

    /// What the game has for the events to name.
    struct Events {
        /// Every kind an event may be of but the wave.
        OrderedMap<std::string, const Template*> templatesByKind;
        /// The wave events, each its own template with its own stretches of road, by the name that a wave event
        /// gives as its config.
        OrderedMap<std::string, const Template*> waveEvents;
        OrderedMap<std::string, Ref<StageSystemConfig>> configs;
        /// The kinds that cannot start without a configuration, each with the test of one of its own type: an event
        /// of such a kind must name one.
        OrderedMap<std::string, ConfigTest> configTests;
        /// The backpack's item templates by id and tier ("shotgun_t2"), and its cell pieces by id.
        OrderedMap<std::string, const Template*> mergeItems;
        /// The kinds of enemy that waves may name.
        OrderedMap<std::string, WaveEnemySource> waveEnemies;
        /// The grid every stage's backpack starts from; needed once the file names backpacks.
        Ref<MergeGridSO> grid;
        /// The items a stage's chest may hold besides its currencies, by id: the chest keys.
        std::vector<std::string> chestItems;
    };

    /// A run's reward table as the file writes it, `{"SC": [least, most], "HC": [least, most]}`: only those two
    /// currencies, each range with 0 <= least <= most.
    static AuthoredReward ReadRunReward(const JsonNode& table);

    /// Reads and checks the stages; throws a `DataError` at the first mistake.
    StageFile(const JsonNode& file, const Events& events);
    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;
    ~StageFile();

    StageDatabase& Database() { return database; }

private:
    /// An event as the file names it.
    struct AuthoredEvent {
        std::string kind;
        SystemDefinition definition;
    };

    void ReadThemes(const JsonNode& themes);
    void ReadDifficulties(const JsonNode& list);
    void ReadBattles(const JsonNode& list, const Events& events);
    Wave ReadWave(const JsonNode& entry, const Events& events);
    void ReadBackpacks(const JsonNode& list, const Events& events);
    void ReadEvents(const JsonNode& list, const Events& events);
    /// A wave event plays the stretches of road that its config names, in a template of their own.
    static AuthoredEvent ReadWaveEvent(const JsonNode& entry, const Events& events);
    StageSO& ReadStage(const JsonNode& entry);
    /// The stage's three chests, each earned at its `day` and paying a run's kind of reward, and perhaps `items`
    /// among the events' `chestItems`: `{"day": 3, "reward": {"SC": [200, 200]}, "items": {"chest_key_t2": 1}}`.
    void ReadCollectableChests(const JsonNode& list, StageSO& stage);
    const AuthoredEvent& EventOf(const JsonNode& name) const;
    StageSO::Day ReadDay(const JsonNode& day, const StageSO& stage, std::string& sleepEvent, int& waves) const;

    // Deques, so that what the stages point at stays where it is as more is read.
    std::deque<ThemeEnum> ownedThemes;
    std::deque<StageSO> ownedStages;
    std::deque<StageDaysSO> ownedDays;
    std::deque<AuthoredRewardSO> ownedChestRewards;
    std::vector<std::string> chestItems;
    OrderedMap<std::string, ThemeEnum*> themes;
    OrderedMap<std::string, AuthoredEvent> authoredEvents;
    std::deque<BattleDifficultySO> ownedDifficulties;
    std::deque<BattleEnemyWarningSO> ownedWarnings;
    std::vector<std::unique_ptr<WaveEnemy>> ownedWaveEnemies;
    std::deque<BattleMergeItemConfig> ownedBattleItems;
    std::deque<StageSystemConfigBattle> ownedBattles;
    std::deque<PlayerGameplayItemLoadoutSO> ownedLoadouts;
    std::deque<MergeSystemSettingsSO> ownedBackpacks;
    OrderedMap<std::string, BattleDifficultySO*> difficulties;
    OrderedMap<std::string, StageSystemConfigBattle*> battles;
    OrderedMap<std::string, MergeSystemSettingsSO*> backpacks;
    StageDatabase database{"stages"};
};

}  // namespace rm
