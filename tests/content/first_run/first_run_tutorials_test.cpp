/*
 * Drives the first run's tutorial steps against the run's scenes: the opening with its horde, the
 * swipe lesson and the bag lesson. The fixture loads the scenes, makes the tutorials and records
 * the id of each step that completes. A test then starts steps by hand, lets time pass or moves a
 * finger, and compares that record with the scene's objects and the input locks. OpenFirstRun has
 * to come first, since the lookups of steps and targets throw when there is nothing to find.
 */
#include "content/first_run/first_run_tutorials.h"

#include "../gameplay/run_fixture.h"
#include "../gameplay/run_scene_taps.h"
#include "combat/player/player_input_swerve.h"
#include "combat/player/player_movement.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/first_run/first_run_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "foundation/channels/game_event.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "merge/backpack_ui.h"
#include "merge/merge_grid_so.h"
#include "meta/tutorials/steps/tutorial_step_component_bag_drag.h"
#include "meta/tutorials/steps/tutorial_step_component_first_play_intro.h"
#include "meta/tutorials/steps/tutorial_step_component_first_play_touch_animation.h"
#include "meta/tutorials/tutorial_component.h"
#include "meta/tutorials/tutorial_step_component.h"
#include "profile/stage_database.h"
#include "run/day_cycle_handler.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

/// The first run as it opens: the run's scenes with the first run's own between them, and the first run's
/// tutorials made from their templates, each step woken with empty data and its completions counted.
class FirstRunTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    explicit FirstRunTest(std::string_view stageText = {}) : RunTest(GetParam(), stageText) {}
    // Both input switches are static and would outlast a test that ends in the middle of a lesson,
    // so they are released here for whichever test runs next.
    ~FirstRunTest() override {
        PlayerInputSwerve::BlockInput(false);
        EventSystemSingleton::PreventInputStateChange = false;
    }

    void OpenFirstRun() {
        Assets().currentStage.SetValue(stages->Database().GetAllStages().front().Get());
        DefineGameplayScene();
        DefineFirstRunScene();
        DefineGameplayEnemiesScene();
        // The gameplay scene replaces whatever was loaded; the other two are additive and join it.
        // The tutorials are made only after two frames have run with all three in place.
        Scenes::Load(gameplaySceneName, LoadSceneMode::Single);
        Scenes::Load(firstRunSceneName, LoadSceneMode::Additive);
        Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
        RunFrames(2);
        Controller().dayCycleHandler->OnDayStageBorrowed.Add(this, [this] { ++handOvers; });
        for (const Template* source : FirstRunTutorialTemplates()) {
            auto& tutorial = Instantiate<TutorialComponent>(source);
            for (const Ref<TutorialStepComponent>& step : tutorial.steps) {
                step->Initialize(tutorial.TutorialId, {});
                // The id is copied into the callback, so recording it does not need the step.
                // ReloadFirstRun does not set the callback again, so it has to survive both
                // Interrupt and a second Initialize.
                step->SetOnCompleteStepCallback([this, id = step->tutorialStepId] { completed.push_back(id); });
            }
            tutorials.emplace_back(tutorial);
        }
    }

    /// The first run's scene loaded again in the same process, as the tutorial system wakes the first run's
    /// tutorials for it: what was showing is cut short and every step is woken anew.
    void ReloadFirstRun() {
        // Steps are interrupted while the old scene's objects still exist. The tutorials
        // themselves are kept, so step references taken before a reload stay usable and the
        // completed list keeps its entries.
        for (const Ref<TutorialComponent>& tutorial : tutorials) {
            for (const Ref<TutorialStepComponent>& step : tutorial->steps) step->Interrupt();
        }
        Scenes::Unload(firstRunSceneName);
        RunFrames();
        Scenes::Load(firstRunSceneName, LoadSceneMode::Additive);
        RunFrames(2);
        for (const Ref<TutorialComponent>& tutorial : tutorials) {
            for (const Ref<TutorialStepComponent>& step : tutorial->steps) step->Initialize(tutorial->TutorialId, {});
        }
    }

    // A wrong request throws instead of returning null: an unknown tutorial reaches the
    // logic_error, an index past the end fails in at, and a step of another type fails in the cast
    // to a reference.
    template <class Step>
    Step& StepOf(const char* tutorialId, int index) const {
        for (const Ref<TutorialComponent>& tutorial : tutorials) {
            if (tutorial->TutorialId == tutorialId) return dynamic_cast<Step&>(*tutorial->steps.at(index));
        }
        throw std::logic_error("no such tutorial");
    }

    /// An object of the first run's scene, by its target id.
    static SceneObject& Target(const char* id) {
        // The registry may have no such target, for instance before the first run's scene is
        // loaded, so the result is tested before it is dereferenced.
        const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(id);
        if (!target) throw std::logic_error(std::string("no target ") + id);
        return target->Object();
    }

    static bool RunInterfaceShown() { return Target(runInterfaceTarget).Get<Canvas>().IsEnabled(); }

    /// A finger down on the road, moved by `travel` window pixels over a few frames, and lifted.
    void Swipe(Vec2 travel) {
        // The start scales with the window's height: 1920 gives y = 1248 and 2520 gives y = 1638.
        const Vec2 start{540, static_cast<float>(GetParam()) * 0.65f};
        Pointer::Down(finger, start);
        RunFrames();
        constexpr int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            // Each position is measured from the start, not from the last move, so rounding does
            // not add up. A travel of {0, -300} moves 50 pixels at a time, and a travel of zero
            // makes a tap.
            Pointer::Move(finger, start + travel * (static_cast<float>(i) / steps));
            RunFrames();
        }
        Pointer::Up(finger, start + travel);
        RunFrames();
    }

    static constexpr int finger = 1;
    /// The opening's hang and its movement, with a little to spare.
    static constexpr double openingSeconds = 7.5;
    std::vector<Ref<TutorialComponent>> tutorials;
    // Ids in the order the steps completed. Nothing clears the list during a test, so an
    // expectation has to name every step finished so far.
    std::vector<std::string> completed;
};

TEST_P(FirstRunTest, TheOpeningHoldsEveryInputUntilTheHordeIsLeftBehind) {
    OpenFirstRun();
    auto& opening = StepOf<TutorialStepComponentFirstPlayIntro>(FirstRunTutorials::intro, 0);
    SceneObject& horde = Target(FirstRunTargets::horde);
    // StartStep has not been called yet. Waking the step must already have placed the horde and
    // blocked the swerve, or the player could steer before the opening begins.
    ASSERT_TRUE(horde.IsActiveInHierarchy()) << "the horde stands at the hiker's heels as the run wakes";
    const float hero = PlayerMovement::Instance->Object().Position().y;
    EXPECT_FLOAT_EQ(horde.Position().y, hero + TutorialStepComponentFirstPlayIntro::HORDE_DISTANCE_FROM_PLAYER);
    EXPECT_GT(horde.Position().y, RunValues().bottomScreenHeightWorldUnit.Value()) << "the horde is out of sight";
    EXPECT_TRUE(PlayerInputSwerve::IsInputBlocked());
    int sequenceOver = 0;
    EventListener over;
    over.event = &FirstRunIntroOver();
    over.response.Add(this, [&] { ++sequenceOver; });
    over.RegisterToEvent();

    opening.StartStep();
    RunFor(1);
    Picture("first_run_opening");
    EXPECT_FALSE(RunInterfaceShown()) << "the run's screens show through the opening";
    const Image& mist = Target(FirstRunTargets::background).Get<Image>();
    struct Moment {
        double at;
        float mistAlpha;
    };
    // The mist hangs for 3 s, fades over the next 2 s; the horde falls back over 4 s from the 3rd.
    double now = 1;
    // Times count from StartStep, and RunFor gets the difference, so the first round runs 1.9 s to
    // reach 2.9. At 4 s the fade is half done, (4 - 3) / 2, which leaves an alpha of 0.5. At 6.9 s
    // the mist is gone, yet the step must still hold input, as the horde moves until 7.
    for (const Moment moment : {Moment{2.9, 1}, Moment{4, 0.5f}, Moment{5.05, 0}, Moment{6.9, 0}}) {
        RunFor(moment.at - now);
        now = moment.at;
        SCOPED_TRACE(moment.at);
        EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "input came back during the opening";
        EXPECT_NEAR(mist.color.a, moment.mistAlpha, 0.05f);
        EXPECT_TRUE(opening.OnGoing);
        if (moment.mistAlpha == 0.5f) Picture("first_run_horde");
    }
    EXPECT_LT(horde.Position().y, RunValues().bottomScreenHeightWorldUnit.Value()) << "the horde is still in sight";
    // This brings the time to 7.2 s, just past the 3 + 4 s at which the horde's movement ends.
    RunFor(0.3);
    EXPECT_FALSE(opening.OnGoing);
    EXPECT_FLOAT_EQ(PlayerMovement::Instance->Object().Position().y, PlayerMovement::Instance->InitialPositionY());
    EXPECT_EQ(completed, std::vector<std::string>{"opening"});
    EXPECT_EQ(sequenceOver, 1);
    EXPECT_FALSE(horde.IsActiveInHierarchy());
    EXPECT_FALSE(Target(FirstRunTargets::content).IsActiveInHierarchy())
        << "the mist and the banner went with the opening";
    // The listener and the counter it writes to are locals, so the registration has to end before
    // they go out of scope.
    over.UnregisterToEvent();
}

TEST_P(FirstRunTest, TheOpeningPlaysToItsEndOnceThoughTheSceneLoadsAgain) {
    OpenFirstRun();
    auto& opening = StepOf<TutorialStepComponentFirstPlayIntro>(FirstRunTutorials::intro, 0);
    opening.StartStep();
    RunFor(1);
    // Cut short, the opening stages itself again on the new scene and its old sequence never ends the step.
    ReloadFirstRun();
    EXPECT_TRUE(Target(FirstRunTargets::horde).IsActiveInHierarchy());
    // The wait of 7.5 s is longer than the 3 s hang and 4 s movement together. A sequence left
    // over from before the reload would have ended by now, adding to the completed list and hiding
    // the new horde.
    RunFor(openingSeconds);
    EXPECT_TRUE(completed.empty()) << "the cut-short opening completed on the new scene";
    EXPECT_TRUE(Target(FirstRunTargets::horde).IsActiveInHierarchy()) << "the old opening hid the new horde";
    opening.StartStep();
    RunFor(openingSeconds);
    // One entry, not two: the run that was cut short must leave no trace in the list.
    ASSERT_EQ(completed, std::vector<std::string>{"opening"});

    // Played out, it leaves the road alone: the scene that loads while the swipe lesson waits shows no horde.
    StepOf<TutorialStepComponentFirstPlayTouchAnimation>(FirstRunTutorials::intro, 1).StartStep();
    // The reload wakes every step again, the finished opening included. Having completed once, it
    // must not stage the horde, block the swerve or move the hero from the usual starting height.
    ReloadFirstRun();
    EXPECT_FALSE(Target(FirstRunTargets::horde).IsActiveInHierarchy());
    EXPECT_FALSE(PlayerInputSwerve::IsInputBlocked());
    EXPECT_FLOAT_EQ(PlayerMovement::Instance->Object().Position().y, PlayerMovement::Instance->InitialPositionY());
}

TEST_P(FirstRunTest, TheSwipeLessonEndsOnlyOnARealSwipe) {
    OpenFirstRun();
    auto& swipe = StepOf<TutorialStepComponentFirstPlayTouchAnimation>(FirstRunTutorials::intro, 1);
    SceneObject& hand = Target(FirstRunTargets::swipeHand);
    // The lesson comes on the road the opening leaves behind.
    StepOf<TutorialStepComponentFirstPlayIntro>(FirstRunTutorials::intro, 0).StartStep();
    RunFor(openingSeconds);
    // A finger held since before the lesson is not the swipe the lesson asks for.
    Pointer::Down(finger, {540, 1200});
    RunFrames();
    swipe.StartStep();
    RunFor(1);
    Picture("first_run_swipe");
    // The held finger travels 300 pixels, as far as the swipe that succeeds later. What differs is
    // that it went down before the lesson started.
    Pointer::Move(finger, {540, 900});
    RunFrames(3);
    Pointer::Up(finger, {540, 900});
    RunFrames();
    EXPECT_TRUE(swipe.OnGoing) << "a finger held from before ended the lesson";

    Swipe({0, 0});
    EXPECT_TRUE(swipe.OnGoing) << "a tap is no swipe";
    // The same travel is now made with game time standing still, and must not count. The scale
    // goes back to 1 before the final swipe, which would otherwise be ignored as well.
    Time::SetScale(0);
    Swipe({0, -300});
    Time::SetScale(1);
    EXPECT_TRUE(swipe.OnGoing) << "a swipe on a paused game";
    // The event system is still off here, and the next swipe has to be noticed all the same, so
    // the lesson cannot depend on it for its input.
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());

    Swipe({0, -300});
    EXPECT_FALSE(swipe.OnGoing);
    EXPECT_EQ(completed, (std::vector<std::string>{"opening", "swipe"}));
    EXPECT_TRUE(RunInterfaceShown());
    EXPECT_FALSE(Target(FirstRunTargets::swipeCanvas).Get<Canvas>().IsEnabled());
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(hand.IsActiveInHierarchy());

    // Finishing hid the hand, so starting the same step again has to bring it back.
    swipe.StartStep();
    EXPECT_TRUE(hand.IsActiveInHierarchy()) << "a lesson begun again shows no hand";
}

TEST_P(FirstRunTest, TheBagLessonShowsWhereToDragAndWaitsForItToBeDone) {
    OpenFirstRun();
    Tap("run/start");
    auto& pack = StepOf<TutorialStepComponentBagDrag>(FirstRunTutorials::bag, 0);
    auto& merge = StepOf<TutorialStepComponentBagDrag>(FirstRunTutorials::bag, 1);
    pack.StartStep();
    RunFrames();
    EXPECT_FALSE(Target(FirstRunTargets::bagLesson).IsActiveInHierarchy()) << "the lesson waits for the bag";

    // Two advances bring the run to the event with the chest. The step was started before that and
    // has to keep waiting through both.
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    OpenTheChest();
    RunFor(0.5);
    ASSERT_TRUE(Target(FirstRunTargets::bagLesson).IsActiveInHierarchy());
    Picture("first_run_bag_pack");
    const Vec3 handFrom = Target(FirstRunTargets::bagLesson).FindChild("hand")->Position();
    // The hand is sampled half a travel later, because after a whole one it could be back where it
    // was first read.
    RunFor(TutorialStepComponentBagDrag::handTravelSeconds / 2);
    EXPECT_NE(Target(FirstRunTargets::bagLesson).FindChild("hand")->Position(), handFrom) << "the hand shows the drag";

    DragIntoBag(Staged("shuriken"), {2, 1});
    EXPECT_EQ(completed, std::vector<std::string>{"pack"});
    EXPECT_FALSE(Target(FirstRunTargets::bagLesson).IsActiveInHierarchy());

    merge.StartStep();
    Tap("battle_panel/roll");
    RunFor(1);
    Picture("first_run_bag_merge");
    EXPECT_TRUE(merge.OnGoing);
    // No merge is made in this test. Going into battle has to complete the step by itself, so that
    // a player who skips the merge is not held in the lesson.
    Tap("battle_panel/battle");
    ASSERT_TRUE(RunUntil([] { return BattleSystem::IsBattleHappening; }));
    EXPECT_EQ(completed, (std::vector<std::string>{"pack", "merge"})) << "the fight began without the merge";
}

/// A first run whose day comes upon the crate that always opens in the Morning, before the fight.
class FirstRunCrateFirstTest : public FirstRunTest {
protected:
    // The stage is a single day. Its Morning event brings the crate and its Afternoon event the
    // fight, so the first advance opens one bag and the second advance the other.
    FirstRunCrateFirstTest()
        : FirstRunTest(RunTestStage(R"(["crossbow_t1", "shuriken_t1", "medkit_t1"])", 1,
                                    R"([[{"event": "expedition_moor", "dayStage": "Morning"},
                                         {"event": "battle_test", "dayStage": "Afternoon"},
                                         {"event": "walk", "dayStage": "Evening"},
                                         {"event": "sleep_tent", "dayStage": "Night"}]])")) {}
};

TEST_P(FirstRunCrateFirstTest, TheBagLessonLetsTheCratesBagByAndTeachesOnTheFightsBag) {
    OpenFirstRun();
    Tap("run/start");
    // The step is already waiting when the crate's bag opens, so the step itself has to tell that
    // bag from the fight's.
    StepOf<TutorialStepComponentBagDrag>(FirstRunTutorials::bag, 0).StartStep();
    SceneObject& lesson = Target(FirstRunTargets::bagLesson);

    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "expedition");
    OpenTheCrate();
    ASSERT_TRUE(BackpackUI::Instance->IsOpen());
    // A full second is twice the wait after which the lesson is expected on the fight's bag, so a
    // lesson wrongly tied to this bag would be showing by now.
    RunFor(1);
    EXPECT_FALSE(lesson.IsActiveInHierarchy()) << "the lesson came on the crate's bag";
    Tap("scavenge_panel/confirm");
    // The expedition has to be over and the advance button usable before the day can move on. The
    // list is checked after the bag has closed, since the closing could be mistaken for the
    // lesson's end.
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none" && Tappable("advance"); }));
    EXPECT_TRUE(completed.empty()) << "the crate's bag closing ended the lesson untaught";

    AdvanceToNextEvent();
    OpenTheChest();
    RunFor(0.5);
    ASSERT_TRUE(lesson.IsActiveInHierarchy()) << "the fight's bag opened with no lesson";
    DragIntoBag(Staged("shuriken"), {2, 1});
    EXPECT_EQ(completed, std::vector<std::string>{"pack"});
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Screens, FirstRunTest, testing::Values(1920, 2520));
// This suite runs just the test declared for the derived fixture; tests of the base fixture are
// not repeated for it.
INSTANTIATE_TEST_SUITE_P(Screens, FirstRunCrateFirstTest, testing::Values(1920));

}  // namespace rm
