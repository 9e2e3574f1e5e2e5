/*
 * Plays a whole short run in a test scene and checks that its parts hand over to one another in
 * order. The fixture authors the data, Open loads the scene, and AdvanceDay starts the cycle. The
 * cycle then reaches a stage, an event starts, and its end raises a channel on which the test
 * presses on. The sleep at night plans and begins the next day, until the run's last event raises
 * a channel of its own. Further tests check the themed backdrop and save pictures of the day
 * display.
 */
#include "run/stage/stage_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/gameplay/day_cycle.h"
#include "content/gameplay/day_night_cycle_display.h"
#include "content/gameplay/stage_events.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/channels/game_event.h"
#include "merge/merge_system_runtime.h"
#include "run/day_cycle_handler.h"
#include "run/day_night_cycle_system.h"
#include "run/events/encounter_system.h"
#include "run/events/noop_system.h"
#include "run/events/stage_system_gameplay.h"
#include "run/events/stage_systems_initializer.h"
#include "run/outcomes/day_stage_log.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_so.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_global_effects.h"
#include "run/stage/stage_so.h"
#include "run/stage/stage_sprite_theme_controller.h"
#include "run/stage/theme_enum.h"
#include "runui/daycycle/day_night_cycle_rotator_ui.h"
#include "runui/daycycle/day_night_cycle_slot_ui.h"
#include "runui/daycycle/day_night_cycle_ui.h"
#include "stats/stat_container_so.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

using testing::ElementsAre;

constexpr float stageSeconds = 2;

/// A gameplay scene cut down to the run's spine: the cycle with its hand-over points as the game authors them, the
/// stage events, the controller and the day-cycle display, over a stage of two days. Each day is a walk, a fight
/// the test ends itself, an encounter and a night in the tent, through which the test changes the day in the order
/// the sleep event does. It plays the player too, pressing on after every event.
class StageControllerTest : public EngineTest {
protected:
    StageControllerTest() {
        theme.mask = &Sprite::Get("ui/circle");
        // The empty second entry has to be passed over when the effects are made.
        theme.globalEffects = {&mist, nullptr};
        grid = std::make_unique<MergeGridSO>("grid");
        backpack.grid = grid.get();
        stage.theme = &theme;
        stage.daysPreset = &days;
        stage.mergeSystemSettings = &backpack;
        for (int day = 0; day < 2; ++day) {
            // Night stands first in the list yet plays last: an event's place in the day comes
            // from its dayStage, not from its position here. With four stages fixed, none is left
            // for an expedition.
            days.days.push_back(StageSO::Day{{Fixed(DayStage::Night, tent), Fixed(DayStage::Morning, walk),
                                              Fixed(DayStage::Afternoon, fight), Fixed(DayStage::Evening, meeting)}});
        }
        days.expeditionEventDefinitions = {{.eventTemplate = &walk}};
        coins.modifiers = {&coinModifier};
        coins.logMessage = {"Dialogues", "log_first_entry"};
        stats.AddStat(&startingCoins, 0);
        // Notes the wish to press on and leaves the call to PlayUntilTheTestsTurn, so AdvanceDay
        // does not run inside the ending event's own raise.
        Listen(ended, [this] { pressOn = true; });
        Listen(lastEnded, [this] { ++runsEnded; });
        for (const auto& [channel, name] : {std::pair{&walkStarted, "walk"}, std::pair{&fightStarted, "fight"},
                                            std::pair{&meetingStarted, "meeting"}, std::pair{&tentStarted, "tent"}}) {
            // The label is put together when the channel is raised, so it carries the day on which
            // the event started; controller is set by then, as events start only after Open.
            Listen(*channel,
                   [this, name] { started.push_back(fmt::format("{} day {}", name, controller->CurrentDay())); });
        }
    }

    // Scene objects refer to the templates, channels and assets that are members here. Members are
    // destroyed right after this body, so the scenes have to go now; the base class's destructor
    // would come too late.
    ~StageControllerTest() override { UnloadEveryScene(); }

    static DayStageEventSystem Fixed(DayStage stage, const Template& event) {
        return {.dayStage = stage, .eventDefinition = {.eventTemplate = &event}};
    }

    template <class F>
    void Listen(GameEvent& channel, F response) {
        EventListener& listener = listeners.emplace_back();
        listener.event = &channel;
        listener.response.Add(this, std::move(response));
        listener.RegisterToEvent();
    }

    // Call this before using display, cycle, initializer or controller, which Build sets. The
    // coins go into the stat first, since they are paid out as the run starts; changes to the
    // theme's opening line also belong before this call.
    void Open(float startingCoinsValue = 0) {
        stats.GetStatByType(&startingCoins).Initialize(startingCoinsValue);
        // Another scene is active while the gameplay scene loads beside it, as in a run.
        Scenes::SetActive(LoadScene([](SceneBuilder&) {}, "World"));
        LoadScene([this](SceneBuilder& scene) { Build(scene); });
    }

    void Build(SceneBuilder& scene) {
        const Builder ui = scene.Root("canvas").Size({1, 1});
        ui.Add<Canvas>();
        Image& grass = ui.Box("grass").Stretch().Add<Image>();
        grass.color = Color::Hex(0x5f9b62);
        Image& path = ui.Box("path").Span({0.25f, 0}, {0.75f, 1}).Add<Image>();
        path.color = Color::Hex(0xc9a878);
        display = BuildDayNightCycleDisplay(ui.Box("day cycle"));

        DayCycleBalance balance = DayCycleValues();
        balance.stageSeconds = stageSeconds;
        const RunSpine spine = BuildRunSpine(scene.Root("run"), balance,
                                             {.currentStage = &currentStage,
                                              .onEndEventEnded = &ended,
                                              .onEndEventEndedLastSystem = &lastEnded,
                                              .initialInGameCurrencyOutcome = &coins,
                                              .playerStats = &stats,
                                              .initialInGameCurrencyStat = &startingCoins});
        cycle = spine.cycle;
        initializer = spine.events;
        StageController& run = spine.controller;
        // Both log listeners are added while the scene is still being built, so they catch the
        // opening line, which is logged before Open returns.
        run.OnNewLog.Add(this, [this](const DayStageLog& log) { logLines.push_back(log.description); });
        run.OnNewAnimatedLog.Add(this, [this](const DayStageLogOutcomeModifier& log, float) {
            logLines.push_back(fmt::format("{} x{}", log.description, log.modifiers.size()));
        });
        controller = run;
    }

    /// Runs the game until the running event is one of the test's own, pressing on whenever an event has ended.
    void PlayUntilTheTestsTurn() {
        // The cap on frames turns a day that hangs into a failure. The running event is checked
        // before any frame passes, so a test has to end its event first, or this returns at once
        // with the same one.
        for (int frame = 0; frame < 5000; ++frame) {
            if (runsEnded > 0 || initializer->CurrentEventSystem()) return;
            if (pressOn) {
                // Cleared before the call, so that an event ending within AdvanceDay is kept for
                // the next round.
                pressOn = false;
                controller->AdvanceDay();
            }
            RunFrames();
        }
        FAIL() << "the day never handed over";
    }

    std::string CurrentEvent() const {
        const Ref<StageSystem> event = initializer->CurrentEventSystem();
        return event ? event->Object().SourceTemplate()->Name() : "none";
    }

    /// The sleep event's order: the next day is planned as the hiker lies down, then the day changes and he wakes.
    void Sleep() {
        // The change of day refills the queue with the next day's four events; without it the
        // press that follows the tent's end finds nothing and throws. EndSystem comes last, as it
        // is what lets PlayUntilTheTestsTurn press on.
        controller->WillEndDay();
        controller->EndDay();
        controller->WakeUp();
        initializer->CurrentEventSystem()->EndSystem();
    }

    // Builds both the fight and the tent: an event that does not end by itself, so it stays the
    // current one until the test calls EndSystem.
    static void BuildFight(Builder root, GameEvent& started, const char* icon) {
        auto& event = root.Add<StageSystemGameplay>();
        event.icon = &Sprite::Get(icon);
        event.OnStarted = &started;
    }

    // The run's last event raises lastEnded in place of ended, so pressOn stays false after it.
    GameEvent ended{"ended"}, lastEnded{"last ended"};
    GameEvent walkStarted{"walk"}, fightStarted{"fight"}, meetingStarted{"meeting"}, tentStarted{"tent"};
    Template walk{"walk", [this](Builder root) { BuildNoopEvent(root).OnStarted = &walkStarted; }};
    Template meeting{"meeting", [this](Builder root) { BuildEncounterEvent(root).OnStarted = &meetingStarted; }};
    Template fight{"fight", [this](Builder root) { BuildFight(root, fightStarted, "icons/swords"); }};
    Template tent{"tent", [this](Builder root) { BuildFight(root, tentStarted, "icons/tent"); }};
    Template mist{"mist", [](Builder root) { root.Add<StageGlobalEffects>(); }};

    ThemeEnum theme{"moor"};
    std::unique_ptr<MergeGridSO> grid;
    MergeSystemSettingsSO backpack{"backpack"};
    StageDaysSO days{"days"};
    StageSO stage{"stage"};
    CustomVariables::StageSOVariable currentStage{"current stage", &stage};
    StatTypeSO startingCoins{"starting coins"};
    StatContainerSO stats{"hero"};
    OutcomeModifierInGameCurrency coinModifier{"coins"};
    OutcomeSO coins{"starting coins"};

    // A deque, as adding to its end leaves earlier elements where they are; in a vector a
    // registered listener could move as it grows.
    std::deque<EventListener> listeners;
    bool pressOn = false;
    int runsEnded = 0;
    std::vector<std::string> started;
    std::vector<std::string> logLines;
    Ref<DayNightCycleUI> display;
    Ref<DayNightCycleSystem> cycle;
    Ref<StageSystemsInitializer> initializer;
    Ref<StageController> controller;
};

TEST_F(StageControllerTest, TheRunStartsWithDayOnePlannedAndTheCycleIdle) {
    Open();
    EXPECT_EQ(controller->CurrentDay(), 1);
    EXPECT_EQ(controller->GetCurrentDayStage(), DayStage::None);
    EXPECT_EQ(controller->Queue().size(), 4u);
    EXPECT_THAT(controller->DayIconsBuffer(),
                ElementsAre(&Sprite::Get("icons/footprints"), &Sprite::Get("icons/swords"),
                            &Sprite::Get("icons/encounter"), &Sprite::Get("icons/tent")));
    EXPECT_EQ(display->dayText->Content(), "Day 1/2");
    // Before the first press the planned day is on the backup rotator; the two-day test reads the
    // current one during a fight.
    EXPECT_EQ(display->BackupRotator().slotNight->IconImage().sprite, &Sprite::Get("icons/tent"));
    EXPECT_THAT(logLines, ElementsAre("You set off across the moor. Stay on the path.")) << "no starting coins";
    EXPECT_EQ(MergeSystemRuntime::instance->settings, Ref(backpack));
    // Open makes the World scene active first, so effects that simply went to the active scene
    // would be found there and not in the run's own scene.
    EXPECT_EQ(Scenes::FindFirst<StageGlobalEffects>()->Object().OwnScene().Name(), "Test") << "the theme's effects";

    RunFor(stageSeconds * 2);
    EXPECT_EQ(cycle->ElapsedPercentage(), 0) << "the first press starts the cycle";
    EXPECT_THAT(started, testing::IsEmpty());
}

TEST_F(StageControllerTest, TheLogOpensWithTheLandsOwnLine) {
    // Set before Open, as the line is logged while the scene starts; only the key changes, the
    // table stays the theme's own.
    theme.startLog.key = "log_first_entry_bog";
    Open();
    EXPECT_THAT(logLines, ElementsAre("You squelch into the bog. Keep to the boardwalk."));
}

TEST_F(StageControllerTest, StartingCoinsArePaidThroughTheLogInWholeCoins) {
    Open(7.9f);
    // The fraction is dropped, not rounded: 7.9 pays 7. The sentence appears twice, as the coins'
    // entry uses the moor's opening line as its message, and x1 counts its one modifier.
    EXPECT_EQ(coinModifier.value, 7);
    EXPECT_THAT(logLines, ElementsAre("You set off across the moor. Stay on the path.",
                                      "You set off across the moor. Stay on the path. x1"));
}

TEST_F(StageControllerTest, TwoDaysHandOverInOrderAndTheLastEveningEndsTheRun) {
    Open();
    controller->AdvanceDay();
    EXPECT_EQ(cycle->Stage(), DayStage::Night) << "the run begins on the night before its first morning";

    // The morning's walk passes on the way: it ends by itself, and the helper presses on to the
    // fight.
    PlayUntilTheTestsTurn();
    EXPECT_EQ(CurrentEvent(), "fight");
    EXPECT_EQ(controller->GetCurrentDayStage(), DayStage::Afternoon);
    // The fight holds the day: nothing moves while it lasts.
    const int heldAt = cycle->ElapsedPercentage();
    RunFor(stageSeconds * 2);
    EXPECT_TRUE(cycle->IsPaused());
    EXPECT_EQ(cycle->ElapsedPercentage(), heldAt);
    // The slot's fill is the same percentage as a fraction, so a day held at 40 percent gives 0.4.
    EXPECT_EQ(display->CurrentRotator().slotAfternoon->fillImage->fillAmount, heldAt / 100.0f);
    initializer->CurrentEventSystem()->EndSystem();

    PlayUntilTheTestsTurn();
    EXPECT_EQ(CurrentEvent(), "tent");
    EXPECT_EQ(controller->GetCurrentDayStage(), DayStage::Night);
    // An event leaves the queue by the time it runs, so with the tent, the fourth of four, nothing
    // is left.
    EXPECT_TRUE(controller->Queue().empty());
    Sleep();
    EXPECT_EQ(controller->Queue().size(), 4u);
    EXPECT_EQ(display->dayText->Content(), "Day 2/2");
    EXPECT_TRUE(display->IsLastDay());

    PlayUntilTheTestsTurn();
    EXPECT_EQ(CurrentEvent(), "fight");
    initializer->CurrentEventSystem()->EndSystem();
    // Returns because the run has ended, not because an event waits: the second day's meeting is
    // the last event to play.
    PlayUntilTheTestsTurn();

    EXPECT_THAT(started, ElementsAre("walk day 1", "fight day 1", "meeting day 1", "tent day 1", "walk day 2",
                                     "fight day 2", "meeting day 2"));
    EXPECT_EQ(runsEnded, 1);
    EXPECT_FALSE(pressOn) << "only the last event ends the run; it does not also ask for the next";
    EXPECT_EQ(controller->Queue().size(), 1u) << "the last night is never reached";
}

TEST_F(StageControllerTest, PressingOnWithNothingLeftTodayIsRefused) {
    Open();
    controller->AdvanceDay();
    PlayUntilTheTestsTurn();
    initializer->CurrentEventSystem()->EndSystem();
    PlayUntilTheTestsTurn();
    EXPECT_EQ(CurrentEvent(), "tent");
    // A night that ends without the sleep's change of day leaves nothing to press on to.
    initializer->CurrentEventSystem()->EndSystem();
    EXPECT_TRUE(controller->Queue().empty());
    EXPECT_THROW(controller->AdvanceDay(), std::out_of_range);
}

using StageBackdropTest = EngineTest;

TEST_F(StageBackdropTest, TheBackdropWearsTheThemeAndScrollsOnTheMaterialItShares) {
    ThemeEnum theme{"bog"};
    theme.background = &Sprite::Get("ui/circle");
    StageSO stage{"stage"};
    stage.theme = &theme;
    CustomVariables::StageSOVariable currentStage{"current stage", &stage};
    Ref<SpriteRenderer> renderer;
    Ref<StageSpriteThemeController> backdrop;
    LoadScene([&](SceneBuilder& scene) {
        const Builder root = scene.Root("backdrop");
        renderer = root.Add<SpriteRenderer>();
        backdrop = root.Add<StageSpriteThemeController>();
        backdrop->backgroundSpriteRenderer = renderer;
        backdrop->currentStageSO = &currentStage;
    });
    EXPECT_EQ(renderer->sprite, theme.background);
    ASSERT_TRUE(renderer->sharedMaterial);
    EXPECT_EQ(renderer->sharedMaterial->GetVector(Material::offset), glm::vec4(0)) << "it starts unscrolled";

    // Held from before the scroll, so the comparison shows that the offset is written into the
    // same material and not into a copy.
    const std::shared_ptr<Material> shared = renderer->sharedMaterial;
    backdrop->SetBackgroundOffset(0.5f, -3, 1);
    EXPECT_EQ(renderer->sharedMaterial, shared) << "one material for every piece of the backdrop";
    EXPECT_EQ(shared->GetVector(Material::offset), glm::vec4(0.5f, -3, 1, 0));
    // The scene refers to the local theme and stage, so it is unloaded while they still exist.
    UnloadEveryScene();
}

/// The display mid-morning, mid-afternoon and as the next day slides in, on the narrowest and widest screens, to hold
/// beside the mock-up.
class StageControllerPictureTest : public StageControllerTest, public testing::WithParamInterface<int> {
protected:
    // Half size: the offscreen display has no room for a full-size phone screen.
    StageControllerPictureTest() : picture(static_cast<int>(Screen::canvasWidth) / 2, GetParam() / 2) {}

    // The parameter is part of the name, as in day_cycle_morning_1920.png, so the two screen sizes
    // do not overwrite each other.
    void Shoot(const std::string& name) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        picture.SavePicture(folder / fmt::format("{}_{}.png", name, GetParam()));
    }

    OffscreenDisplay picture;
};

TEST_P(StageControllerPictureTest, TheDayCycleDisplayMidDay) {
    Open();
    controller->AdvanceDay();
    // 3 seconds, or one and a half stages: past the night on which the cycle begins and halfway
    // into the morning.
    RunFor(stageSeconds * 1.5);
    Shoot("day_cycle_morning");
    PlayUntilTheTestsTurn();
    RunFor(0.5);
    Shoot("day_cycle_fight");
    initializer->CurrentEventSystem()->EndSystem();
    PlayUntilTheTestsTurn();
    Sleep();
    RunFor(0.8);
    Shoot("day_cycle_new_day");
}

INSTANTIATE_TEST_SUITE_P(Screens, StageControllerPictureTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
