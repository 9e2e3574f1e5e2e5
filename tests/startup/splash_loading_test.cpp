/*
 * Checks the start-up loading: how reports from loading steps move the bar, when a step counts as
 * over, which scene comes first, the frame rate range, the tip and what a failed step shows. The
 * fixtures for the bar and the tip keep their scene object inactive and call the component's
 * methods directly. The fixture for failures needs a working pop-up layer instead, so it runs
 * frames before and between its checks. Backend context, store and tutorial progress are reached
 * through static members, so a test sets what it relies on and the fixtures clear up behind it.
 */
#include "startup/splash_loading.h"

#include <memory>
#include <string>
#include <vector>

#include "backend/local_backend.h"
#include "backend/store.h"
#include "backend/title_information.h"
#include "content/info_pop_up.h"
#include "engine/canvas/image.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/channels/variables.h"
#include "foundation/game_assets.h"
#include "meta/tutorials/tutorial_system.h"
#include "profile/feature_unlock_database.h"
#include "profile/mission_manager.h"
#include "profile/player_information.h"
#include "profile/stage_database.h"
#include "profile/stage_information.h"
#include "run/stage/stage_so.h"
#include "startup/display_settings.h"
#include "startup/error_handler_behaviour.h"
#include "startup/loading_group_five.h"
#include "startup/loading_group_four.h"
#include "startup/loading_group_six.h"
#include "startup/loading_group_three.h"
#include "startup/loading_group_two.h"
#include "startup/scene_loader.h"
#include "startup/tip_ui.h"
#include "support/data_folder_test.h"
#include "ui/alerts/alert_bubble_manager.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/info_pop_up_screen.h"
#include "ui/popups/pop_up_channel_so.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

/// A start-up component that has not started, with its bar and percent, for the arithmetic of the bar.
class SplashLoadingTest : public DataFolderTest {
protected:
    SplashLoadingTest() {
        UseGameAssets();
        Localization::Load();
        SceneObject& root = SceneObject::Create("start-up");
        // Never started, so its routine stays out of the way.
        root.SetActive(false);
        splash = root.Add<SplashLoading>();
        splash->loadingBar = SceneObject::Create("bar", root).Add<Image>();
        splash->progressText = SceneObject::Create("percent", root).Add<Text>();
        // Gives one step a seventh of the bar, hence the 7 under the fractions expected below.
        splash->totalLoadingSteps = 7;
    }
    // Store, AlertBubbleManager and TutorialSystem are reached through static calls, so state left
    // in them would carry over into the next test without these resets.
    ~SplashLoadingTest() override {
        Store::Clear();
        AlertBubbleManager::ResetState();
        TutorialSystem::ResetState();
        Destroy(splash->Object());
        RunFrames();
    }

    float Fill() const { return splash->loadingBar->fillAmount; }
    std::string Percent() const { return splash->progressText->Content(); }

    Ref<SplashLoading> splash;
};

// Follows a real step from its first report to its last. Reports count within the step, from 0 to
// 100, and the component scales them down to the step's share.
TEST_F(SplashLoadingTest, EachStepFillsItsSeventhOfTheBarAsItReports) {
    LoadingGroupThree step;
    step.OnProgressChange.Add(splash, &SplashLoading::OnProgressChange);
    std::vector<float> fills;
    // Added after the component's own handler, so the bar has already moved when this one reads
    // it. In the other order it would record the fill from before the report.
    step.OnProgressChange.Add(splash, [&] { fills.push_back(Fill()); });
    // With this value LoadingGroupThree runs to its end. FailingStepTest sets a default context
    // instead and expects the same step to fail.
    LocalBackend::TitleCtx = {.StoresResults = std::nullopt};

    step.StartLoading();
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills[0], 0.2f / 7) << "A fifth of its seventh after the red dots";
    EXPECT_FLOAT_EQ(fills[1], 1.0f / 7);
    // The report of 20 moved the bar but must not stay in nonSceneProgress. If it did, the sum
    // here would be 1.2 / 7 and later steps would start too far along.
    EXPECT_FLOAT_EQ(splash->nonSceneProgress, 1.0f / 7) << "Only a finished step keeps its share";
    EXPECT_FALSE(step.KeepWaiting());

    // One finished step plus half of the next: 1 / 7 + 0.5 / 7 = 0.214, shown as 21%.
    splash->OnProgressChange(50);
    EXPECT_FLOAT_EQ(Fill(), 1.5f / 7) << "The next step moves inside the next seventh";
    EXPECT_EQ(Percent(), "21%");
}

// 0.125 and 0.625 are exact in binary, so they give true halves: 12.5 goes down to 12 and 62.5 to
// 62, where rounding halves up would show 13 and 63. The rounding touches the text alone; the bar
// keeps the exact amount.
TEST_F(SplashLoadingTest, ThePercentRoundsHalvesToTheEvenNeighbour) {
    for (const auto& [amount, shown] : std::vector<std::pair<float, std::string>>{
             {0, "0%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0.625f, "62%"}, {1, "100%"}}) {
        splash->SetProgressBarValues(amount);
        EXPECT_EQ(Percent(), shown) << amount;
        EXPECT_FLOAT_EQ(Fill(), amount);
    }
}

// A load counts as whole from 0.9 on, so its progress is divided by 0.9 and capped at 1. The loads
// then share the last seventh equally. For the second of two at 0.45: 0.45 / 0.9 = 0.5, (1 + 0.5)
// / 2 = 0.75 of that seventh. The last case shows the cap: the first of two at 1 gives exactly
// half, not more.
TEST(CachedScenesProgressTest, TheCachedScenesFillWhatTheStepsLeftOfTheBar) {
    constexpr float steps = 6.0f / 7;
    struct Case {
        float load;
        int index;
        int count;
        float shown;
    };
    for (const Case& at : {Case{0, 0, 1, steps}, Case{0.45f, 0, 1, steps + 0.5f / 7}, Case{0.9f, 0, 1, 1},
                           Case{0.45f, 1, 2, steps + 0.75f / 7}, Case{1, 0, 2, steps + 0.5f / 7}}) {
        EXPECT_NEAR(SplashLoading::CachedScenesProgress(steps, at.load, at.index, at.count), at.shown, 1e-6f)
            << "load " << at.index << " of " << at.count << " at " << at.load;
    }
}

/// A step whose report and ready test the test sets.
class ScriptedStep final : public WaitLoadingContent {
public:
    int report = 100;
    bool ready = false;

    void StartLoading() override { SetProgress(report); }
    // Despite the name, true means the step is ready and the wait may end.
    bool KeepWaitingUntil() const override { return ready; }
};

// Neither condition is enough alone: a full report without readiness keeps waiting, and so does a
// ready step that has reported 70.
TEST(WaitLoadingContentTest, AStepIsOverOnlyWhenItIsReadyAndHasReportedItsWholeProgress) {
    struct Case {
        int report;
        bool ready;
        bool keepsWaiting;
    };
    for (const Case& test : {Case{100, false, true}, Case{70, true, true}, Case{100, true, false}}) {
        ScriptedStep step;
        step.report = test.report;
        step.ready = test.ready;
        step.StartLoading();
        EXPECT_EQ(step.KeepWaiting(), test.keepsWaiting) << test.report << "% reported, ready " << test.ready;
    }
}

// ChooseFirstScene does more than choose: on the way to the tutorial run it also writes the
// tutorial stage into the stage variable, which is why both are checked.
TEST_F(SplashLoadingTest, TheTutorialRunComesFirstUntilTheFirstRunTutorialIsComplete) {
    SceneLoaderSO menu;
    SceneLoaderSO tutorialRun;
    StageSO tutorialStage{"tutorial stage"};
    CustomVariables::StageSOVariable current{"current stage"};
    splash->initialSceneLoader = &menu;
    splash->tutorialGameplaySceneLoader = &tutorialRun;
    splash->tutorialFirstRunStageSO = &tutorialStage;
    splash->stageVariable = &current;
    TutorialSystem::InitializeConfig(R"({"v1":{"mandatory":{"meta_talent_intro":{},"meta_shop":{}},"optional":{}}})");

    // No saved progress at all counts as a tutorial not yet completed.
    TutorialSystem::InitializeProgress(std::nullopt);
    EXPECT_EQ(splash->ChooseFirstScene(), &tutorialRun);
    EXPECT_EQ(current.Value(), Ref<StageSO>(tutorialStage));

    // Emptied first, so that a stage written on the way to the menu would show up.
    current.SetValue(nullptr);
    // Lists meta_talent_intro alone, while meta_shop, also mandatory, is still open. The menu must
    // come up without waiting for the rest.
    TutorialSystem::InitializeProgress(R"({"mandatory":{"v1":["meta_talent_intro"]},"optional":[]})");
    EXPECT_EQ(splash->ChooseFirstScene(), &menu);
    EXPECT_FALSE(current.Value()) << "The menu leaves the current stage alone";
}

// The division drops the fraction, so 59940 / 1000 gives 59, and the result is then held within 30
// and 120: 144 becomes 120 and 24 becomes 30. A zero denominator cannot be divided by and yields
// 60, whereas a zero numerator is a rate of 0 and is raised to 30.
TEST(DisplaySettingsTest, TheTargetFrameRateIsTheWholeRefreshRateWithin30To120) {
    struct Case {
        int numerator;
        int denominator;
        int target;
    };
    for (const Case& rate :
         {Case{0, 0, 60}, Case{144, 0, 60}, Case{60, 1, 60}, Case{59940, 1000, 59}, Case{90, 1, 90}, Case{144, 1, 120},
          Case{240, 1, 120}, Case{30, 1, 30}, Case{24, 1, 30}, Case{0, 1, 30}, Case{-60, -1, 60}}) {
        EXPECT_EQ(DisplaySettings::TargetFrameRate(rate.numerator, rate.denominator), rate.target)
            << rate.numerator << "/" << rate.denominator;
    }
}

// The tip's object starts inactive, so a test can tell whether ShowRandom switched it on.
class TipUITest : public DataFolderTest {
protected:
    TipUITest() {
        UseGameAssets();
        Localization::Load();
        SceneObject& object = SceneObject::Create("tip");
        object.SetActive(false);
        tip = object.Add<TipUI>();
        tip->tipText = object.Add<Text>();
    }
    ~TipUITest() override { Destroy(tip->Object()); }

    Ref<TipUI> tip;
};

// The cases without a tip to show come first, while the object is still hidden. After a successful
// call it would be active already.
TEST_F(TipUITest, ShowsOneOfItsTipsAndNothingWithoutOne) {
    tip->ShowRandom();
    EXPECT_FALSE(tip->Object().IsActiveSelf()) << "An empty list shows nothing";

    tip->tipKeys = {"sys_tip_no_such_tip"};
    tip->ShowRandom();
    ExpectError("sys_tip_no_such_tip");
    EXPECT_FALSE(tip->Object().IsActiveSelf()) << "A tip without a text stays hidden";

    tip->tipKeys = {"sys_tip_merge", "sys_tip_night"};
    tip->ShowRandom();
    EXPECT_TRUE(tip->Object().IsActiveSelf());
    // The pick is random, so the text may be either of the two.
    EXPECT_THAT(
        (std::vector{Localization::Get("System", "sys_tip_merge"), Localization::Get("System", "sys_tip_night")}),
        testing::Contains(tip->tipText->Content()));
}

/// Each loading step on its own, with nothing loaded before it, so that its work fails, and an error handler whose
/// pop-ups the test reads.
class FailingStepTest : public DataFolderTest {
protected:
    FailingStepTest() {
        UseGameAssets();
        Localization::Load();
        Builder layer(SceneObject::Create("pop-ups"));
        layer.Add<EventSystemSingleton>();
        controller = &AddPopUpLayer(layer, channel);
        // The handler gets its channel and its screen before RunFrames below, so no frame runs
        // while they are unset.
        handler = SceneObject::Create("error handler").Add<ErrorHandlerBehaviour>();
        handler->popUpChannelSO = &channel;
        handler->infoPopUpScreen = &info;
        LocalBackend::TitleCtx = {};
        RunFrames();
    }
    // The handler and the controller go first, while the channel and the template they use still
    // exist: members are destroyed after this body has run.
    ~FailingStepTest() override {
        Destroy(handler->Object());
        Destroy(controller->Object());
        RunFrames();
        CanvasController::ClearAll();
        TitleInformation::Clear();
        Store::Clear();
        AlertBubbleManager::ResetState();
    }

    // Empty when no pop-up is open, so a check for a code fails cleanly instead of reaching for a
    // missing child.
    std::string Shown() const {
        if (!controller->contentRoot->ChildCount()) return {};
        return controller->contentRoot->Child(0).Get<InfoPopUpScreen>().infoText->Content();
    }

    PopUpChannelSO channel{"pop-ups"};
    Template info{"info pop-up", [this](Builder root) { BuildInfoPopUp(root, channel); }};
    PopUpController* controller;
    Ref<ErrorHandlerBehaviour> handler;
    FeatureUnlockDatabase features{"features"};
};

// A failure must reach both the log and the player with the step's own code, and must hold
// start-up at that step: KeepWaiting stays true because the step never finishes its progress.
TEST_F(FailingStepTest, AStepWhoseWorkFailsShowsItsCodeAndNeverFinishes) {
    struct Case {
        std::unique_ptr<WaitLoadingContent> step;
        const char* code;
    };
    std::vector<Case> cases;
    cases.push_back({std::make_unique<LoadingGroupTwo>(&features), "115587"});
    cases.push_back({std::make_unique<LoadingGroupThree>(), "115588"});
    cases.push_back({std::make_unique<LoadingGroupFour>(), "115589"});
    cases.push_back({std::make_unique<LoadingGroupFive>(), "115590"});
    cases.push_back({std::make_unique<LoadingGroupSix>(nullptr), "115591"});
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.code);
        failing.step->StartLoading();
        ExpectError(std::string("A loading step failed with the error ") + failing.code);
        EXPECT_THAT(Shown(), testing::HasSubstr(failing.code));
        EXPECT_TRUE(failing.step->KeepWaiting());
        EXPECT_FALSE(failing.step->finishedProgressUpdate);
        // Closes the pop-up and gives it frames to go. Shown reads the first child, so one left
        // open would hide the code of the next step.
        controller->contentRoot->Child(0).Get<InfoPopUpScreen>().Continue();
        RunFrames(3);
    }
}

}  // namespace
}  // namespace rm
