/*
 * Builds a small stage from edited JSON text, loads the gameplay scenes on it and plays it through
 * taps and drags. The constructor sets process-wide state and assembles the stage, Open loads it
 * and starts the run, and the helpers that read the live run need Open to have happened first.
 * Most helpers wait with RunUntil for a control to become tappable, tap it, then wait for the
 * state the next helper starts from. The listener added in Open counts the day's hand-overs, and
 * that count is how advancing knows the next event has arrived. The destructor unloads the scenes
 * and resets shared state before the members they use are destroyed.
 */
#include "run_fixture.h"

#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/kit/inline_glyphs.h"
#include "content/shared_assets.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_points.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/camera/player_camera.h"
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
#include "run/day_night_cycle_system.h"
#include "run/events/battle_system.h"
#include "run/events/stage_system.h"
#include "run/events/stage_systems_initializer.h"
#include "run/expedition/expedition_file.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_controller.h"
#include "run_scene_taps.h"
#include "runui/daylog/day_log_manager.h"
#include "support/replaced.h"

namespace rm {
namespace {

constexpr int screenWidth = 1080;

/// A day of the game's own kinds, played twice.
constexpr std::string_view dayOfEveryKind = R"([{"event": "walk", "dayStage": "Morning"},
    {"event": "battle_test", "dayStage": "Afternoon"}, {"event": "expedition_moor", "dayStage": "Evening"},
    {"event": "sleep_tent", "dayStage": "Night"}])";

/// One stage of two days. Its zombies fall to the first item's first shots.
std::string TwoDayStage() {
    // The day is already a JSON array, so two copies inside another pair of brackets make the
    // stage's list of two days. The string_view is turned into a string first because the joining
    // with + needs one.
    const std::string day(dayOfEveryKind);
    return RunTestStage(R"(["crossbow_t1", "shuriken_t1", "medkit_t1"])", 1, "[" + day + ", " + day + "]");
}

}  // namespace

// Members initialise in the order the header declares them, so `grid` has to stay declared above
// `kinds`, which is built from its pointer. The grid is a copy, separate from the one the item
// database holds.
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
    // These are edits to the raw text, made before parsing, so each left-hand string has to match
    // the shipped file down to its spaces and numbers. Together they give the outcome way a weight
    // of 0, raise the chance from 0.65 to 1 and leave one scavenge in the list.
    for (const auto& [from, to] :
         {std::pair{R"("ways": {"outcome": 1, "scavenge": 1})", R"("ways": {"outcome": 0, "scavenge": 1})"},
          std::pair{R"("successChance": 0.65)", R"("successChance": 1)"},
          std::pair{R"("scavenges": ["crate", "rucksack", "wrecked_cart", "hollow_log"])",
                    R"("scavenges": ["crate"])"}}) {
        crateOnly = Replaced(crateOnly, from, to);
    }
    expeditions = std::make_unique<ExpeditionFile>(JsonNode::Parse(crateOnly, ExpeditionFile::file));
    // Later entries replace earlier ones of the same name: the edited expeditions override the
    // shipped ones, and the caller's configurations override both. All of them must be in `kinds`
    // before the stage text is parsed, since that text refers to them by name.
    for (const auto& [name, config] : expeditions->Configs()) kinds.configs[name] = config;
    for (const auto& [name, config] : configs) kinds.configs[name] = config;
    stages = std::make_unique<StageFile>(
        JsonNode::Parse(stageText.empty() ? TwoDayStage() : std::string(stageText), "test stages"), kinds);
}

// The body runs before any member is destroyed, so the scenes go while the stages, grid and
// display still exist. What follows is static or shared state that would otherwise carry over into
// the next test, such as a battle flag left on by a test that stopped in mid-fight.
RunTest::~RunTest() {
    UnloadEveryScene();
    RunFrames(2);
    Pointer::SetInterfaceInput(true);
    Time::SetScale(1);
    BattleSystem::IsBattleHappening = false;
    // The shared assets outlive this fixture, while `stages` is destroyed right after this body,
    // so the current stage is cleared here.
    Assets().currentStage.SetValue(nullptr);
}

// The stage is chosen before the scenes load, and the enemy scene is added second because a Single
// load replaces what is already there.
void RunTest::Open() {
    Assets().currentStage.SetValue(stages->Database().GetAllStages().front().Get());
    DefineGameplayScene();
    DefineGameplayEnemiesScene();
    Scenes::Load(gameplaySceneName, LoadSceneMode::Single);
    Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
    RunFrames(2);
    // Added once the scene's controller exists but before the tap that starts the run, so no
    // hand-over after that tap goes uncounted.
    Controller().dayCycleHandler->OnDayStageBorrowed.Add(this, [this] { ++handOvers; });
    Tap("run/start");
}

SceneObject& RunTest::Find(const std::string& path) const {
    return FindInRun(path);
}

bool RunTest::Tappable(const std::string& path) const {
    return TappableInRun(path);
}

void RunTest::Tap(const std::string& path) {
    TapInRun(path);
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
    // Read before the tap, because Tap itself runs a frame and the day could hand over within it.
    // With 2 hand-overs so far, the wait ends when the count reaches 3.
    const int handedOver = handOvers;
    Tap("advance");
    ASSERT_TRUE(RunUntil([&] { return handOvers > handedOver; })) << "the day never handed over";
}

// A failed ASSERT_TRUE returns from this helper only, and the calling test carries on unless it
// checks for the failure itself.
void RunTest::OpenTheChest() {
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); })) << "the chest never offered to open";
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("battle_panel/battle"); })) << "the merge phase never came";
}

void RunTest::OpenTheCrate() {
    ASSERT_TRUE(RunUntil([this] { return Tappable("choices/right_chip"); })) << "the crate's question never came";
    Tap("choices/right_chip");
    ASSERT_TRUE(RunUntil([this] { return Tappable("action"); })) << "the crate never lay open";
    Tap("action");
    ASSERT_TRUE(RunUntil([this] { return Tappable("scavenge_panel/confirm"); })) << "the loot never came";
}

// Each wait has its own limit of game time, so the message tells which stage of the fight got
// stuck. The end is recognised by no event running, which CurrentEvent reports as "none".
void RunTest::FightToTheEnd() {
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; })) << "the fight never began";
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; })) << "the fight never ended";
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); })) << "the day never went on";
}

testing::AssertionResult RunTest::TintCoversTheView() const {
    // Far less than a pixel.
    constexpr float slack = 0.001f;
    const Rect tint = Controller().dayNightCycleSystem->mask->WorldBounds();
    const Rect view = PlayerCamera::Instance->GetCamera().ViewRect();
    // The slack forgives rounding at each edge: with the view starting at x = -5.4, a tint
    // starting at -5.3995 passes and one starting at -5.398 fails.
    if (tint.min.x <= view.min.x + slack && tint.min.y <= view.min.y + slack && tint.max.x >= view.max.x - slack &&
        tint.max.y >= view.max.y - slack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format(
               "the tint spans ({:.2f}, {:.2f}) to ({:.2f}, {:.2f}) of a view from ({:.2f}, {:.2f}) to ({:.2f}, "
               "{:.2f})",
               tint.min.x, tint.min.y, tint.max.x, tint.max.y, view.min.x, view.min.y, view.max.x, view.max.y);
}

void RunTest::Picture(const std::string& name) const {
    SaveRunPicture(*display, name, height);
}

// The item is gripped at the centre of its merge pivot, not at its own position, and that offset
// is kept in the target. With the cell at (500, 900), the item at (200, 300) and the grip at (230,
// 340), the finger ends at (530, 940), which moves the item by (300, 600) onto the cell.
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
    // A frame after each step lets the game see the drag as movement. The cast matters: integer
    // division would give 0 for steps 1 to 7 and make the drag a single jump, while step 8 gives
    // exactly 1 and lands on the target.
    for (int step = 1; step <= dragSteps; ++step) {
        Pointer::Move(1, grip + (target - grip) * (static_cast<float>(step) / dragSteps));
        RunFrames();
    }
    Pointer::Up(1, target);
    RunFor(1);
}

// Empty entries in the row are skipped, and of several items with the same id the first is
// returned. A reference can't stand for "not found", so a missing item throws, which the test
// framework reports as a failure.
MergeItem& RunTest::Staged(std::string_view itemId) const {
    for (const Ref<MergeItem>& item : BackpackUI::Instance->GetStagingAreaItems()) {
        if (item && item->itemID == itemId) return *item;
    }
    throw std::runtime_error("the staging row holds no " + std::string(itemId));
}

std::vector<std::string> RunTest::LogLines() const {
    std::vector<std::string> lines;
    // Only active objects are visited, and texts whose path doesn't end in card/text are left out,
    // so other labels inside the log don't count as lines.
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
