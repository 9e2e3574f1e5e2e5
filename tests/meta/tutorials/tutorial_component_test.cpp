/*
 * Runs real tutorials through their steps and checks three things together: the order in which
 * steps start, whether input is locked or free, and what the system records. A test loads
 * tutorials from templates, wakes them by reporting a loaded scene, and then completes steps by
 * hand or lets time pass. Each step start is appended to a trace string. The executor, the input
 * lock and the pointer setting are static, so they are put back after each test.
 */
#include "meta/tutorials/tutorial_component.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/input/pointer.h"
#include "foundation/sequential_action_executor.h"
#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"
#include "meta/tutorials/steps/tutorial_step_component_find_equipped_slot.h"
#include "meta/tutorials/tutorial_fixture.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using Executor = SequentialActionExecutor;

// The number of steps here has to fit the steps a template builds. "meta_short" breaks that on
// purpose: none here, one in its template. The second step of "meta_equip" asks for 0 "SC", which
// a player without coins already has.
constexpr const char* config = R"({"v1": {"mandatory": {
    "meta_worn": {"steps": [{"data": "weapon"}, {}]},
    "meta_equip": {"steps": [{}, {"autoCompleteCondition": {"currencies": {"SC": 0}}}, {}]},
    "meta_level": {"steps": [{}]},
    "meta_short": {"steps": []}
}}})";

Routine HoldTheQueue() {
    // The queue stays occupied until ManualComplete is called with this action's id, so a test
    // decides when it becomes free.
    co_yield Executor::CompletionType::MANUAL_COMPLETION;
}

/// One step that waits half a second for its screen to settle before it shows, pointing at nothing.
void AddSettlingStep(Builder root, CountingTutorial& tutorial) {
    auto& step = root.Child("settle").Add<TutorialStepComponentAfterSeconds>().SetSecondsToStart(0.5f);
    step.tutorialStepId = "settle";
    // A highlighting step without a target would complete itself; this one has to stay on until
    // the test is done with it.
    step.useHighlighter = false;
    tutorial.steps = {&step};
}

class TutorialComponentTest : public TutorialFixture {
protected:
    TutorialComponentTest() {
        SceneObject::Create("input").Add<EventSystemSingleton>();
        // Three steps for "meta_equip" match its configuration. Where only an id is given, the
        // fixture's defaults apply: one step, woken by the menu.
        AddTemplates({{"meta_equip", 3}, {"meta_level"}, {"meta_short", 1, "Stage"}});
        TutorialSystem::InitializeConfig(config);
        TutorialSystem::InitializeProgress(std::nullopt);
        // Entries look like "meta_equip/step_0 " with a trailing space, so the expected strings
        // end in a space too.
        TutorialStepComponent::OnStartTutorialStep.Add(
            this,
            [this](const std::string& tutorial, const std::string& step) { trace += tutorial + "/" + step + " "; });
    }
    // This body runs before the fixture's destructor, so the queue is emptied and the input
    // released before the tutorial system goes.
    ~TutorialComponentTest() override {
        Executor::ResetState();
        EventSystemSingleton::PreventInputStateChange = false;
        Pointer::SetInterfaceInput(true);
    }

    // Throws when the tutorial is not loaded or has no step at this index, so a wrong id fails the
    // test instead of reading out of bounds.
    TutorialStepComponent& Step(const std::string& id, int index) { return *Loaded(id).steps.at(index); }

    /// Loads one tutorial of the menu alone, in place of the fixture's, with the steps that `addSteps` gives it.
    void LoadAlone(const std::string& id, void (*addSteps)(Builder root, CountingTutorial& tutorial)) {
        templates.push_back(std::make_unique<Template>(
            id,
            [id, addSteps](Builder root) {
                auto& tutorial = root.Add<CountingTutorial>();
                tutorial.TutorialId = id;
                tutorial.sceneName = "Main Menu";
                addSteps(root, tutorial);
            },
            id));
        // Replaces the whole list, so the menu has one tutorial to wake. The templates of the
        // constructor stay owned by the vector, just unused.
        system->tutorialComponentTemplates = {templates.back().get()};
        TutorialSystem::LoadTutorials();
    }

    /// Past the end of the frame and the queue's window.
    void LetTheQueueRun() { RunFor(0.3); }

    std::string trace;
};

TEST_F(TutorialComponentTest, StepsRunInOrderSkippingThoseAlreadyDoneAndTheLastCompletesTheTutorial) {
    TutorialSystem::LoadTutorials();
    WakeMenu();
    // "meta_level" belongs to the same scene, but one tutorial runs at a time and "meta_equip"
    // came first.
    EXPECT_EQ(trace, "meta_equip/step_0 ");
    EXPECT_TRUE(Step("meta_equip", 0).OnGoing);
    EXPECT_TRUE(EventSystemSingleton::IsEnabled()) << "The step gave the input back once set up";
    EXPECT_FALSE(EventSystemSingleton::PreventInputStateChange);

    Step("meta_equip", 0).CompleteStep();
    // The second step's condition already holds: it is passed over within the same call.
    EXPECT_EQ(trace, "meta_equip/step_0 meta_equip/step_2 ");
    EXPECT_EQ(Loaded("meta_equip").currentStep, 2);

    Step("meta_equip", 2).CompleteStep();
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_equip"));
    EXPECT_FALSE(Loaded("meta_equip").TutorialOnGoing);
}

TEST_F(TutorialComponentTest, AConfigurationShortOfStepsGivesTheTutorialsUpAndFreesTheInput) {
    TutorialSystem::LoadTutorials();
    // Input starts out off, so finding it on at the end proves that giving up switched it back.
    Pointer::SetInterfaceInput(false);
    const std::vector<std::string> stage{"Stage"};
    system->OnScenesLoaded(stage);
    ExpectError("Exception in InitializeSteps for 'meta_short'. Aborting Tutorial");
    RunFrames();
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"meta_equip", "meta_level"}));
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    // This tutorial never ran: the failure of one marks the others complete as well.
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_equip")) << "Given up, everything counts as done";
    EXPECT_NE(StoredProgress().find("\"mandatoryTutorialCompleted\":true"), std::string::npos);
}

TEST_F(TutorialComponentTest, AStepWithNothingToPointAtCompletesInsteadOfFreezingTheScreen) {
    TutorialSystem::LoadTutorials();
    // No highlight overlay exists here, so the first and last steps have no way to show and
    // complete themselves. The middle one is passed over by its condition.
    for (const Ref<TutorialStepComponent>& step : Loaded("meta_equip").steps) step->useHighlighter = true;
    WakeMenu();
    ExpectError("has nothing to point at");
    EXPECT_TRUE(TutorialSystem::IsTutorialComplete("meta_equip")) << "No highlighter in this scene";
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(EventSystemSingleton::PreventInputStateChange);
}

TEST_F(TutorialComponentTest, AQueuedStartWaitsForTheEntryPopUpsAndAsksAgainWhenRefused) {
    TutorialSystem::LoadTutorials();
    CountingTutorial& equip = Loaded("meta_equip");
    equip.useSequentialActionExecutor = true;
    // Fills the queue before the scene loads, so that the tutorial's own request is turned down.
    ASSERT_TRUE(Executor::TryExecute(HoldTheQueue(), 150, "daily_login_popup"));
    LetTheQueueRun();

    WakeMenu();
    // The refused tutorial still holds the place of current tutorial while it waits to ask again.
    EXPECT_EQ(TutorialSystem::CurrentTutorial(), "meta_equip");
    EXPECT_FALSE(equip.TutorialOnGoing) << "The busy queue refused it: not marked as running";
    EXPECT_EQ(trace, "");

    Executor::ManualComplete("daily_login_popup");
    RunFrames();
    EXPECT_TRUE(equip.TutorialOnGoing) << "Asked again once the queue was free";
    // Being accepted is not yet being shown: the step starts when the queue gets round to it.
    LetTheQueueRun();
    EXPECT_EQ(trace, "meta_equip/step_0 ");
}

TEST_F(TutorialComponentTest, AStartTheQueueDropsLetsTheOtherTutorialsRun) {
    TutorialSystem::LoadTutorials();
    CountingTutorial& equip = Loaded("meta_equip");
    equip.useSequentialActionExecutor = true;
    WakeMenu();
    // Accepted by the queue and marked as running, though no step has started yet.
    ASSERT_TRUE(equip.TutorialOnGoing);

    // A scene change empties the queue before the start came round.
    Executor::ResetState();
    // Losing the queued start has to undo both marks. If the tutorial stayed current, the request
    // for "meta_level" below would be refused.
    EXPECT_FALSE(equip.TutorialOnGoing);
    EXPECT_FALSE(TutorialSystem::CurrentTutorial());
    EXPECT_TRUE(TutorialSystem::TryStartTutorial("meta_level", TutorialSystem::Config()->mandatory.At("meta_level")));
    LetTheQueueRun();
    // The dropped start does not come back later, and asking the system directly claims the place
    // without starting a step.
    EXPECT_EQ(trace, "");
}

TEST_F(TutorialComponentTest, ASceneChangeMidStepBeginsThatStepAgain) {
    TutorialSystem::LoadTutorials();
    WakeMenu();
    Step("meta_equip", 0).CompleteStep();
    ASSERT_EQ(Loaded("meta_equip").currentStep, 2);
    // Switched off so that the restarted step has to give the input back itself.
    Pointer::SetInterfaceInput(false);

    WakeMenu();
    EXPECT_TRUE(Step("meta_equip", 2).OnGoing);
    // The tutorial resumes at the step it had reached: step_2 starts twice, step_0 only once.
    EXPECT_EQ(trace, "meta_equip/step_0 meta_equip/step_2 meta_equip/step_2 ");
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
}

TEST_F(TutorialComponentTest, AStepThatWaitsKeepsTheInputLockedUntilItShows) {
    LoadAlone("meta_level", AddSettlingStep);
    WakeMenu();
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "nothing may be pressed while the screen settles";
    // 0.4 seconds is short of the step's 0.5; the further 0.2 below brings the total to 0.6 and
    // the step shows.
    RunFor(0.4);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled());
    EXPECT_EQ(trace, "");
    RunFor(0.2);
    EXPECT_EQ(trace, "meta_level/settle ");
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_THAT(analytics.lines,
                testing::ElementsAre(
                    "CallAfterSeconds for meta_level | Step Id: settle | tutorialStep is not null? true | WILL START "
                    "COROUTINE",
                    "CallAfterSeconds for meta_level | Step Id: settle | tutorialStep is not null? true | BASE.START "
                    "STEP"));
}

TEST_F(TutorialComponentTest, AStepInterruptedWhileItSettlesLetsTheInputLockGo) {
    // A scene change wakes the tutorial again; a soft restart or the tutorials given up destroy it.
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "scene change");
        // The second pass needs a fresh start: the reset clears configuration and progress along
        // with the first pass's tutorial, so both are set again.
        TutorialSystem::ResetState();
        TutorialSystem::InitializeConfig(config);
        TutorialSystem::InitializeProgress(std::nullopt);
        LoadAlone("meta_level", AddSettlingStep);
        WakeMenu();
        // Confirms that the lock is really held, otherwise its release below would prove nothing.
        ASSERT_TRUE(EventSystemSingleton::PreventInputStateChange);
        if (destroyed) {
            Destroy(Loaded("meta_level").Object());
        } else {
            Loaded("meta_level").Initialize();
        }
        RunFrames();
        EXPECT_FALSE(EventSystemSingleton::PreventInputStateChange);
        EXPECT_TRUE(EventSystemSingleton::IsEnabled());
        // Enabled input alone could hide a lock that still ignores changes, so the test switches
        // the input off and expects that to work.
        EventSystemSingleton::DisableInput();
        EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the next screen's shows must still move the lock";
        EventSystemSingleton::EnableInput();
    }
}

TEST_F(TutorialComponentTest, AStepThatEndsTakesTheOverlayBackFromItsTarget) {
    const Builder ui = Builder(SceneObject::Create("ui")).Size({1, 1});
    ui.Add<Canvas>();
    const Builder target = ui.Box("pop_up_button").Size({300, 120});
    const Builder overlay = ui.Box("overlay").Stretch();
    overlay.Add<HighlightItemUI>().tutorialCanvas = &overlay.Add<Canvas>();
    TutorialSystem::LoadTutorials();
    TutorialStepComponent& step = Step("meta_equip", 0);
    step.useHighlighter = true;
    step.highlighterConfig.targetObject = target.Object();
    // Moves the overlay under its target for the length of the step, which makes its lifetime
    // depend on the target's.
    step.highlighterConfig.parentToTarget = true;
    WakeMenu();
    ASSERT_EQ(overlay.Object().Parent().Get(), &target.Object()) << "drawn in its target's order";

    step.CompleteStep();
    EXPECT_FALSE(HighlightItemUI::instance->IsHighlighting());
    EXPECT_EQ(overlay.Object().Parent().Get(), &ui.Object());
    // Destroying an object takes its children along, so an overlay left under the button would be
    // lost here.
    Destroy(target.Object());
    RunFrames();
    EXPECT_TRUE(HighlightItemUI::instance) << "the overlay outlives the screen it pointed into";
    Destroy(ui.Object());
}

TEST_F(TutorialComponentTest, APointerAtAWornSlotOfAClassNoSlotHasPassesItsStep) {
    const Builder overlay = Builder(SceneObject::Create("ui")).Box("overlay");
    overlay.Add<HighlightItemUI>().tutorialCanvas = &overlay.Add<Canvas>();
    LoadAlone("meta_worn", [](Builder root, CountingTutorial& tutorial) {
        // Keeps its highlighter, unlike the step after it, so it needs a target. The configuration
        // names "weapon" for it and this scene has no such slot.
        auto& slot = root.Child("open_slot").Add<TutorialStepComponentFindEquippedSlot>();
        slot.tutorialStepId = "open_slot";
        auto& next = root.Child("next").Add<TutorialStepComponent>();
        next.tutorialStepId = "next";
        next.useHighlighter = false;
        tutorial.steps = {&slot, &next};
    });
    WakeMenu();
    RunFrames();
    ExpectError("Tutorial 'meta_worn' step 'open_slot' has nothing to point at (no target)");
    // The first step is announced before it finds that it has no target, so it appears in the
    // trace too.
    EXPECT_EQ(trace, "meta_worn/open_slot meta_worn/next ") << "the tutorial went on to its next step";
    EXPECT_TRUE(EventSystemSingleton::IsEnabled());
    EXPECT_FALSE(HighlightItemUI::instance->IsHighlighting());
    Destroy(overlay.Object().Parent());
}

}  // namespace
}  // namespace rm
