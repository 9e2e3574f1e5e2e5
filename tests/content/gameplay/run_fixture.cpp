#include "run_fixture.h"

#include <filesystem>

#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/kit/inline_glyphs.h"
#include "content/shared_assets.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_item_database.h"
#include "merge/backpack_tutorial_ui.h"
#include "merge/backpack_ui.h"
#include "merge/item_merge_pivot.h"
#include "merge/merge_grid_cell_ui.h"
#include "merge/merge_item.h"
#include "merge/merge_manager_ui.h"
#include "platform/asset_files.h"
#include "platform/preferences.h"
#include "profile/stage_database.h"
#include "run/day_cycle_handler.h"
#include "run/events/battle_system.h"
#include "run/events/stage_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/expedition/expedition_file.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_controller.h"
#include "runui/daylog/day_log_manager.h"
#include "support/replaced.h"

namespace rm {
namespace {

constexpr int screenWidth = 1080;

/// One stage of two days. Its zombies fall to the first item's first shots.
constexpr std::string_view stageFile = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
    "difficulties": {"default": {"type": "Default", "title": "sys_battle_difficulty_default", "sprite": "icons/swords"}},
    "battles": {
        "battle_test": {
            "difficulty": "default",
            "waves": [{"enemy": "zombie", "count": 2, "startTime": 0, "spawnInterval": [0.5, 0.5], "spawnX": [-1, 1],
                       "softCurrency": [0.5, 0.5]}],
            "items": {"initialContainerItems": ["crossbow_t1", "shuriken_t1", "medkit_t1"],
                      "rollItemSequence": ["bomb_t1"], "rollAdItemChance": 0, "luckyItemChance": 0}
        }
    },
    "backpacks": {
        "test": {"maxItemBubbleAds": 0, "adOffers": {"CellItem": 1}, "items": {"slingshot_t1": 1},
                 "cellPieces": {"cell_single": 1}}
    },
    "events": {
        "walk": {"kind": "noop"},
        "battle_test": {"kind": "battle", "config": "battle_test"},
        "expedition_moor": {"kind": "expedition", "config": "expedition_moor"},
        "sleep_tent": {"kind": "sleep", "config": "sleep_moor"}
    },
    "stages": [{
        "name": "stage_test", "theme": "moor", "playEnergyCost": 0, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": 1, "stageEnemyBaseDamage": 1, "victoryReward": {"SC": [10, 10]}, "backpack": "test",
        "expeditions": ["expedition_moor"],
        "days": [
            [{"event": "walk", "dayStage": "Morning"}, {"event": "battle_test", "dayStage": "Afternoon"},
             {"event": "expedition_moor", "dayStage": "Evening"}, {"event": "sleep_tent", "dayStage": "Night"}],
            [{"event": "walk", "dayStage": "Morning"}, {"event": "battle_test", "dayStage": "Afternoon"},
             {"event": "expedition_moor", "dayStage": "Evening"}, {"event": "sleep_tent", "dayStage": "Night"}]
        ]
    }]
})";

}  // namespace

RunTest::RunTest(int height, std::string_view stageText,
                 const std::vector<std::pair<std::string, Ref<StageSystemConfig>>>& configs)
    : height(height),
      display(std::make_unique<OffscreenDisplay>(screenWidth, height)),
      grid(BackpackItemDatabase::Get().Grid().Copy()),
      kinds(StageCatalogue::GameEvents(grid.get())) {
    Localization::Load();
    kit::SetInlineGlyphs();
    Time::SetScale(1);
    RunSessionManager::CanShowAds = false;
    Preferences::SetInt(BackpackTutorialUI::PREFS_KEY, BackpackTutorialUI::seen);
    // The shipped expeditions, cut down to the crate that always opens.
    std::string crateOnly = AssetFiles::Read(ExpeditionFile::file);
    for (const auto& [from, to] :
         {std::pair{R"("ways": {"outcome": 1, "scavenge": 1})", R"("ways": {"outcome": 0, "scavenge": 1})"},
          std::pair{R"("successChance": 0.65)", R"("successChance": 1)"},
          std::pair{R"("scavenges": ["crate", "rucksack", "wrecked_cart"])", R"("scavenges": ["crate"])"}}) {
        crateOnly = Replaced(crateOnly, from, to);
    }
    expeditions = std::make_unique<ExpeditionFile>(JsonNode::Parse(crateOnly, ExpeditionFile::file));
    for (const auto& [name, config] : expeditions->Configs()) kinds.configs[name] = config;
    for (const auto& [name, config] : configs) kinds.configs[name] = config;
    stages =
        std::make_unique<StageFile>(JsonNode::Parse(stageText.empty() ? stageFile : stageText, "test stages"), kinds);
}

RunTest::~RunTest() {
    UnloadEveryScene();
    RunFrames(2);
    Pointer::SetInterfaceInput(true);
    Time::SetScale(1);
    BattleSystem::IsBattleHappening = false;
    Assets().currentStage.SetValue(nullptr);
}

void RunTest::Open() {
    Assets().currentStage.SetValue(stages->Database().GetAllStages().front().Get());
    DefineGameplayScene();
    DefineGameplayEnemiesScene();
    Scenes::Load(gameplaySceneName, LoadSceneMode::Single);
    Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
    RunFrames(2);
    Controller().dayCycleHandler->OnDayStageBorrowed.Add(this, [this] { ++handOvers; });
    Tap("run/start");
}

SceneObject& RunTest::Find(const std::string& path) const {
    SceneObject* found = nullptr;
    Scenes::Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Path().ends_with(path)) found = &object;
        return found == nullptr;
    });
    if (!found) throw std::runtime_error("nothing lies at " + path);
    return *found;
}

bool RunTest::Tappable(const std::string& path) const {
    SceneObject& object = Find(path);
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Vec2Int window = Screen::WindowPixels();
    const bool onScreen = point.x >= 0 && point.y >= 0 && point.x < window.x && point.y < window.y;
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    return onScreen && Pointer::InterfaceInputEnabled() && topmost && topmost->Object().IsWithin(object);
}

void RunTest::Tap(const std::string& path) {
    SceneObject& object = Find(path);
    const Vec2 point = CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().Center());
    const Ref<Graphic> topmost = CanvasRaycast::Topmost(point);
    ASSERT_TRUE(Tappable(path)) << path << " is covered by "
                                << (topmost ? topmost->Object().Path() : std::string("nothing"))
                                << (Pointer::InterfaceInputEnabled() ? "" : ", and input is off");
    Pointer::Down(1, point);
    Pointer::Up(1, point);
    RunFrames();
}

std::string RunTest::CurrentEvent() const {
    const Ref<StageSystem> event = Events().CurrentEventSystem();
    return event ? event->Object().SourceTemplate()->Name() : "none";
}

void RunTest::AdvanceToNextEvent() {
    // A pressed button is still busy with the last event, as its caption says.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance") && !Find("advance").Get<PressableButton>().IsPressed(); }))
        << "the advance button never came back";
    const int handedOver = handOvers;
    Tap("advance");
    ASSERT_TRUE(RunUntil([&] { return handOvers > handedOver; })) << "the day never handed over";
}

void RunTest::OpenTheChest() {
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); })) << "the chest never offered to open";
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("battle_panel/battle"); })) << "the merge phase never came";
}

void RunTest::FightToTheEnd() {
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; })) << "the fight never began";
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; })) << "the fight never ended";
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); })) << "the day never went on";
}

void RunTest::Picture(const std::string& name) const {
    const std::filesystem::path folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    display->SavePicture(folder / (name + "_" + std::to_string(height) + ".png"));
}

void RunTest::DragIntoBag(MergeItem& item, Vec2Int cell) {
    constexpr int dragSteps = 8;
    const auto windowPoint = [](const SceneObject& object) {
        return CanvasPoints::WorldToWindow(object, object.Position());
    };
    const SceneObject& hotSpot = item.mergePivot->Object();
    const Vec2 grip = CanvasPoints::LocalToWindow(hotSpot, hotSpot.Layout().LocalRect().Center());
    // The finger keeps its hold on the item: to put the placing cell on `cell`, it moves by as much.
    const Vec2 target =
        windowPoint(BackpackUI::Instance->mergeManagerUI->CellView(cell)->Object()) + grip - windowPoint(item.Object());
    Pointer::Down(1, grip);
    RunFrames();
    for (int step = 1; step <= dragSteps; ++step) {
        Pointer::Move(1, grip + (target - grip) * (static_cast<float>(step) / dragSteps));
        RunFrames();
    }
    Pointer::Up(1, target);
    RunFor(1);
}

MergeItem& RunTest::Staged(std::string_view itemId) const {
    for (const Ref<MergeItem>& item : BackpackUI::Instance->GetStagingAreaItems()) {
        if (item && item->itemID == itemId) return *item;
    }
    throw std::runtime_error("the staging row holds no " + std::string(itemId));
}

std::vector<std::string> RunTest::LogLines() const {
    std::vector<std::string> lines;
    Find("log_tab/log").Walk(Search::ActiveOnly, [&lines](SceneObject& object) {
        const Ref<Text> text = object.Find<Text>();
        if (text && object.Path().ends_with("card/text")) lines.push_back(text->Content());
        return true;
    });
    return lines;
}

StageController& RunTest::Controller() const {
    return *StageController::Instance;
}

StageSystemsInitializer& RunTest::Events() const {
    return *Controller().stageSystemsInitializer;
}

}  // namespace rm
