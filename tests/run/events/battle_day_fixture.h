/*
 * Prepares one complete battle for tests. The constructor fills the assets that a battle reads,
 * Load builds a scene around them, and ArriveAndOpen drives the event as far as the opened chest.
 * The assets are plain members wired together by address, so a test can change them before a
 * battle or between two. Load has to run before ArriveAndOpen, because the battle reference is set
 * while the scene is built. Raised events, the auto-save switch and the hero's state are recorded
 * in members for tests to compare.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "content/gameplay/battle_event.h"
#include "engine/anim/animator.h"
#include "engine/time/time.h"
#include "foundation/channels/game_event.h"
#include "foundation/widgets/custom_button.h"
#include "merge/active_merge_item.h"
#include "merge/backpack_item_database.h"
#include "merge/cell_merge_item.h"
#include "merge/merge_item_template_data.h"
#include "merge/merge_system_runtime.h"
#include "run/events/battle_system.h"
#include "run/events/i_battle_hero.h"
#include "run/events/stage_system_config_battle.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"
#include "runui/battle_panel_fixture.h"
#include "stats/stat_container_so.h"
#include "stats/stat_type_so.h"

namespace rm::battle_day {

using battle_panel::BattlePanelTest;

/// The hero and the road: what the battle asked last.
class Hero final : public Component, public IBattleHero {
public:
    bool running = false;
    bool scrolling = true;
    std::string pose = "Walking";

    // The requested scale goes to the global clock, so a test can read it back through
    // Time::Scale() while the hero runs.
    void StartRunning(float timeScale) override {
        running = true;
        Time::SetScale(timeScale);
    }
    void StopRunning() override {
        running = false;
        Time::SetScale(1);
    }
    void SetModulesScrolling(bool value) override { scrolling = value; }
    void Idle() override { pose = "Idle"; }
    void Walking() override { pose = "Walking"; }
};

/// One backpack item in its four tiers, each template knowing the next.
struct ItemLine {
    // Builds from tier 4 down to tier 1, because a template needs the address of the one above it.
    // For "bomb" this makes bomb_t4 with no next tier, then bomb_t3 pointing at bomb_t4, and so
    // on.
    explicit ItemLine(const std::string& id) {
        const Template* next = nullptr;
        for (int tier = 4; tier >= 1; --tier) {
            const auto itemTier = static_cast<MergeableMergeItem::Tier>(tier);
            const MergeItemTemplateData data{.itemID = id, .mergeable = true, .tier = itemTier, .nextTier = next};
            // Inserting at the front puts tier 1 first, and a deque keeps references to its
            // existing elements valid while doing so. The next pointers already stored would not
            // survive this in a vector.
            tiers.emplace_front(
                id + "_t" + std::to_string(tier),
                [data](Builder root) {
                    // The builder works on its own copy of the data, so it does not depend on the
                    // loop's local still being alive when an item is made.
                    auto& item = root.Size({136, 136}).Add<ActiveMergeItem>();
                    item.itemID = data.itemID;
                    item.tier = data.tier;
                    item.nextTierMeageableMergeItemTemplate = data.nextTier;
                },
                data);
            next = &tiers.front();
        }
    }
    // Tiers count from 1, so Tier(1) is tiers[0]. The argument must lie between 1 and 4, as the
    // index is not checked.
    const Template& Tier(int tier) const { return tiers[static_cast<std::size_t>(tier - 1)]; }

    std::deque<Template> tiers;
};

/// A battle day on a test scene: the battle event and its real panel, with stand-ins for the screens, the hero and
/// the enemies around it. The spawner is real; its waves spawn nothing, so the test kills by announcing kills.
class BattleDayTest : public BattlePanelTest {
protected:
    BattleDayTest() {
        Time::SetScale(1);
        // Set for every test, so one that turns ads on does not change the next. Tests about ads
        // switch it on before they start the battle.
        RunSessionManager::CanShowAds = false;
        stats.AddStat(&freeRollType, 0);
        stats.AddStat(&slotType, 0);
        stats.AddStat(&chestCoinType, 0);
        // With a single entry in each pool a draw has one possible result, which lets tests name
        // the exact template they expect.
        loadout.loadoutItemPool.Add(&bombs.Tier(1), 1);
        loadout.cellMergeItemPool.Add(&cellPiece, 1);
        settings.grid = grid.get();
        settings.maxItemBubbleAds = 2;
        settings.adOfferTypePool.Add(AdOfferType::RandomItemTierAbove, 1);
        settings.playerGameplayItemLoadoutSO = &loadout;
        stage.mergeSystemSettings = &settings;
        stage.battleVictoryBaseSoftCurrency = 20;
        currentStage.SetValue(&stage);
        MergeSystemRuntime::Start(&settings);

        zombies.count = 4;
        // Both ends of the range are equal, so the multiplier is fixed: 0.5 of the stage's 20 pays
        // 10 coins.
        zombies.baseSoftCurrencyVictoryMultiplier = {0.5f, 0.5f};
        difficulty.type = BattleDifficultySO::Type::Hard;
        difficulty.title = {.table = "System", .key = "sys_battle_difficulty_hard"};
        config.difficulty = &difficulty;
        config.waves = {Wave{.enemy = &zombies, .spawnIntervalRange = {1, 1}}};
        config.battleMergeItemConfig = &items;
        scModifier.id = "SC";
        victory.logMessage = {.table = "System", .key = "sys_gameplay_battle_won"};
        // Each listener appends its event's name to one shared list, so the order of the
        // announcements can be checked as well as their number.
        for (GameEvent* event : {&willBegin, &won, &allKilled}) {
            // Held by pointer so that a registered listener keeps its address when the vector
            // grows.
            listeners.emplace_back(std::make_unique<EventListener>());
            listeners.back()->event = event;
            listeners.back()->response.Add(this, [this, event] { raised.push_back(event->name); });
            listeners.back()->RegisterToEvent();
        }
    }

    ~BattleDayTest() override {
        // A test may have unloaded the scene already or never loaded it. It has to go while the
        // members still exist, since its components hold their addresses.
        if (Scenes::Find("Test")) Scenes::Unload("Test");
        RunFrames(2);
        Time::SetScale(1);
        BattleSystem::IsBattleHappening = false;
        // Load leaves a callback in this static that captures the fixture. Replacing it keeps a
        // later call from reaching a destroyed object.
        BattleSystem::SetAutoSave = [](bool) {};
    }

    void Load() {
        // Installed before the scene is built, so that no call made by the new components is
        // missed.
        BattleSystem::SetAutoSave = [this](bool on) { autoSave = on; };
        LoadScene([this](SceneBuilder& scene) { Build(scene); });
    }

    // The battle comes last because it is handed the spawner, the panel and the hero made before
    // it.
    void Build(SceneBuilder& scene) {
        BuildWorld(scene);
        hero = scene.Root("hero stand-in").Add<Hero>();

        Builder road = scene.Root("road");
        spawner = road.Child("spawner").Add<EnemySpawner>();
        // Starts disabled, so a test can see that it is the battle that turns it on for the fight.
        spawner->SetEnabled(false);
        spawner->topScreenHeightWorldUnit = &top;

        const Builder ui = scene.Root("canvas").Size({1, 1});
        ui.Add<Canvas>();
        BuildPanel(ui);

        auto& battle = BuildBattleEvent(scene.Root("battle"));
        chest = battle.chestTransform;
        barricade = battle.barricadeTransform;
        battle.currentStageSO = &currentStage;
        battle.enemySpawner = spawner;
        battle.cellDefault = &cellPiece;
        // The first paid roll costs 10 and each later one 5 more, before the price multiplier,
        // which is 1 unless a test changes it.
        battle.rerollCostBase = 10;
        battle.rerollCostIncrementBy = 5;
        battle.rerollFreeAds = 2;
        battle.victoryOutcome = &victory;
        battle.scVictoryOutcomeModifier = &scModifier;
        battle.ammoVictoryOutcomeModifier = &ammoModifier;
        battle.merchantCoinVictoryOutcomeModifier = &merchantModifier;
        battle.topScreenHeightWorldUnit = &top;
        battle.playerPositionY = &heroY;
        battle.rerollPriceMultiplier = &priceMultiplier;
        battle.inGameCurrencyPerBattle = &coinsPerBattle;
        battle.inGameCurrency = &runCoins;
        battle.playerStatContainerSO = &stats;
        battle.freeRerrolStatType = &freeRollType;
        battle.slotStatType = &slotType;
        battle.chestIGCStatType = &chestCoinType;
        battle.OnBattleWillBegin = &willBegin;
        battle.OnBattleWon = &won;
        battle.OnBattleAllEnemiesKilled = &allKilled;
        battle.battleEventUI = panel;
        battle.backpackUI = backpack.Get();
        battle.inGameCurrencyUI = coins.Get();
        battle.hero = this->hero;
        this->battle = &battle;
    }

    /// Through the fight: the day hands over, the chest arrives and its clip ends, and the player opens it.
    void ArriveAndOpen(DayNightCycleSystem::DayStage stage = DayNightCycleSystem::DayStage::Afternoon, int day = 1,
                       bool last = false) {
        // These three calls begin a battle in the order the event expects. Calling the method
        // again on the same scene plays the next battle of the run.
        battle->ApplyConfig(&config);
        battle->PreStartSystem();
        battle->StartSystem(stage, day, last);
        // The chest slides down and its clip plays out.
        RunFor(6);
        Press(*this->day->action);
        RunFor(2);
    }

    // Ends because the battle lowers CurrentEnemies on each announcement. The count is read anew
    // every round, so kills announced earlier are not repeated, and with no enemies left nothing
    // is raised.
    void KillAll() {
        while (BattleSystem::CurrentEnemies > 0) EnemyKillable::OnEnemyKilled.Raise(nullptr);
    }

    // A copy, so that the database's own grid is not the one handed to the settings. It is
    // declared ahead of them and therefore outlives the address they keep.
    std::unique_ptr<MergeGridSO> grid = BackpackItemDatabase::Get().Grid().Copy();
    ItemLine bombs{"bomb"};
    Template cellPiece{"cell_single", [](Builder root) { root.Size({136, 136}).Add<CellMergeItem>(); }};
    PlayerGameplayItemLoadoutSO loadout{"loadout"};
    MergeSystemSettingsSO settings{"settings"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage"};
    StatTypeSO freeRollType{"free rolls"}, slotType{"slots"}, chestCoinType{"chest coins"};
    StatContainerSO stats{"hero stats"};
    WaveEnemy zombies{"zombies"};
    BattleDifficultySO difficulty{"hard"};
    BattleMergeItemConfig items{"items"};
    StageSystemConfigBattle config{"battle"};
    OutcomeSO victory{"victory"};
    OutcomeModifierCurrency scModifier{"coins"};
    OutcomeModifierStat ammoModifier{"ammo"};
    OutcomeModifierInGameCurrencyShop merchantModifier{"merchant coins"};
    FloatVariable heroY{"hero y", 0}, priceMultiplier{"price", 1};
    CustomVariables::IntVariable coinsPerBattle{"coins per battle"};
    GameEvent willBegin{"will begin"}, won{"won"}, allKilled{"all killed"};
    std::vector<std::unique_ptr<EventListener>> listeners;
    std::vector<std::string> raised;
    // Starts as true so that the battle switching it off is visible.
    bool autoSave = true;

    // These references are filled by Build and are filled again when a test loads the scene a
    // second time.
    Ref<BattleSystem> battle;
    Ref<Hero> hero;
    Ref<EnemySpawner> spawner;
    Ref<SceneObject> chest, barricade;
};

}  // namespace rm::battle_day
