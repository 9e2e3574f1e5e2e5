/*
 * Draws the phases of the day-event screen into picture files, with hardly a check beyond those
 * that Tap makes on the way. The fixture adds an offscreen display, scripted ads and an ad manager
 * to the base scene. Each test steers the screen by taps and direct calls, lets RunFor bring the
 * animation to the wanted moment and then calls Picture. The steps depend on their order, as each
 * phase starts from what the last one left.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "content/day_event_fixture.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/sleep_event.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "foundation/modules/go_module.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/sleep_system.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"
#include "runui/casino_button_static_config.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "services/ads/ad_manager.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// Has to equal the width that the base fixture gives the window. Half of it makes the display 540
// by 960, or 540 by 1260 for the tall shape.
constexpr int screenWidth = 1080;
constexpr double settle = 1.5;

/// Shows a chip's text, as the day log's chip does in the game.
void FillChip(GOModuleOutcomeSlot& slot, Ref<OutcomeModifier> modifier) {
    slot.Object().FindInChildren<Text>()->SetText(modifier->GetDescription());
    slot.Object().Child(0).SetActive(modifier->GetIcon() != nullptr);
}

/// Every phase of the day-event screen, drawn at a phone's size (half of it: the offscreen display has no room for
/// a whole one) for a person to hold beside the mock-up.
class DayEventPicturesTest : public DayEventTest, public testing::WithParamInterface<int> {
protected:
    // The base class has built the scene before the display and the ads are made. The ad manager
    // comes last, once ScriptedAds is installed.
    DayEventPicturesTest()
        : DayEventTest(GetParam(), true),
          display(screenWidth / 2, GetParam() / 2),
          ads(Device::Install<ScriptedAds>()) {
        // The event is static, so the destructor must remove this handler or it would stay for
        // later tests.
        ChoiceEventUI::OnFillOutcomeChip.Add(this, &FillChip);
        AdManager::dependencies = {};
        manager = SceneObject::Create("ads").Add<AdManager>();
        manager->adSprite = &Sprite::Get("icons/ad");
        RunFrames();
    }
    ~DayEventPicturesTest() override {
        ChoiceEventUI::OnFillOutcomeChip.Remove(this);
        // The manager goes first, with a frame run after it, and only then are the scripted ads
        // replaced.
        Destroy(manager->Object());
        RunFrames();
        RunSessionManager::CanShowAds = false;
        Device::Restore<Ads>();
    }

    void Picture(const std::string& phase) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        // The height in the name keeps the two shapes apart, as in day_event_explore_1920.png and
        // day_event_explore_2520.png.
        display.SavePicture(folder / ("day_event_" + phase + "_" + std::to_string(GetParam()) + ".png"));
    }
    void Entry(const std::string& text) {
        DayStageLog entry;
        entry.description = text;
        log->DONewLog(entry);
    }

    OffscreenDisplay display;
    ScriptedAds& ads;
    Ref<AdManager> manager;
};

TEST_P(DayEventPicturesTest, EveryPhaseOfTheDay) {
    Entry("Day 1: the moor stretches ahead.");
    RunFor(5.2);
    Picture("explore");

    Tap("advance");
    screen->ProceedToExplore(false, true);
    RunFor(0.2);
    Picture("exploring");

    screen->ProceedToExplore(true, false);
    RunFor(0.5);
    screen->DOCasinoButtonLuckAnimation(*screen->advancePressableButton, LuckType::BadOne);
    RunFor(0.3);
    Picture("bad_luck");
    RunFor(settle);

    Entry("A lucky find by the old signpost!");
    screen->ProceedToExplore(true, false);
    RunFor(0.5);
    screen->DOCasinoButtonLuckAnimation(*screen->advancePressableButton, LuckType::GoodThree);
    RunFor(0.6);
    Picture("luck");
    RunFor(settle);

    screen->AdvanceDotsTextAnimator().StopAnimating();
    PressableButton& action = *screen->actionPressableButton;
    action.ChangePressableButtonConfig(*CasinoButtonStaticConfig::PRESSABLE_BUTTON_CONFIG_GREEN);
    // The button has one text for when it is pressed and one for when it is not; setting both
    // keeps the caption the same throughout.
    action.SetPressedText(CasinoButtonStaticConfig::OPEN_STRING);
    action.SetUnpressedText(CasinoButtonStaticConfig::OPEN_STRING);
    screen->DOHideAdvanceCasinoButton(0.25f);
    screen->DOShowActionCasinoButton(0.5f);
    RunFor(settle);
    Picture("action");
    screen->HideActionCasinoButton();
    screen->DOShowAdvanceCasinoButton(0.1f);
    RunFor(settle);

    StageSystemConfigSleep nights{"nights"};
    OutcomeSO tent{"tent"}, floor{"floor"};
    tent.logMessage = {"System", "sys_gameplay_sleep_tent_log"};
    floor.logMessage = {"System", "sys_gameplay_sleep_floor_log"};
    // Allows one free night in the tent and one for an ad. The tap on right_chip below, the tent's
    // side, spends the free one on the first night.
    nights.tentConfig = {.maxFreeSleeps = 1, .maxAvailableAdSleeps = 1, .outcome = &tent};
    nights.sleptOnTheFloorOutcome = &floor;
    nights.sleepQuestionLocalized = {"System", "sys_gameplay_sleep_question"};
    nights.sleepLeftAnswerLocalized = {"System", "sys_gameplay_sleep_floor"};
    nights.sleepRightAnswerLocalized = {"System", "sys_gameplay_sleep_tent"};
    SleepSystem& sleep = Instantiate<SleepSystem>(&SleepEventTemplate());
    sleep.Object().SetPosition({0, 0, 0});
    sleep.ApplyConfig(&nights);
    sleep.StartSystem(DayNightCycleSystem::DayStage::Night, 1, false);
    RunFor(settle);
    Picture("sleep_question");

    Tap("right_chip");
    RunFor(settle);
    Picture("new_day");

    // Night 2 runs with ads on and night 3 with them off. Both are answered with the left choice,
    // the floor, so the ad night is never spent; it is the lack of ads that leaves no tent on
    // night 3. Inside the loop ads means this flag, not the fixture's ScriptedAds.
    for (const bool ads : {true, false}) {
        Tap("advance");
        RunFor(settle);
        Tap("advance");
        RunSessionManager::CanShowAds = ads;
        sleep.StartSystem(DayNightCycleSystem::DayStage::Night, ads ? 2 : 3, false);
        RunFor(settle);
        Picture(ads ? "sleep_ad_tent" : "no_tent_left");
        Tap("left");
        RunFor(settle);
    }
    // The system was given the address of nights, a local of this test, so it is destroyed before
    // the test returns.
    Destroy(sleep.Object());
}

TEST_P(DayEventPicturesTest, AScavengeFromTheQuestionToThePacking) {
    Tap("advance");
    ExpeditionScavengeEventUI& scavenge = screen->GetExpeditionScavengeEventUI();
    DayStageLog arrived;
    arrived.description = "An old crate lies by the road.";
    scavenge.InitializeContainerOpenQuestionPhase(arrived, {.buttonText = "Ignore"}, {.buttonText = "Search"});
    RunFor(settle);
    Picture("scavenge_question");

    // Ends the question directly instead of tapping an answer, which clears the way for the
    // opening phase.
    scavenge.CompleteChoiceEvent();
    scavenge.InitializeOpenPhase();
    RunFor(settle);
    Picture("scavenge_open");

    Tap("action");
    // Packs into the fixture's own settings, whose grid is set because this class asks the base
    // for the backpack.
    scavenge.InitializeMergePhase(&backpackSettings,
                                  {{.mergeItemTemplate = &BackpackItemTemplate("crossbow", 2), .position = 800},
                                   {.mergeItemTemplate = &BackpackItemTemplate("bomb", 1), .position = 800}},
                                  LuckType::GoodTwo, 1, DayNightCycleSystem::DayStage::Afternoon);
    // The luck is caught 0.8 s in; another 3 s let it pass and leave the packing on show.
    RunFor(0.8);
    Picture("scavenge_luck");
    RunFor(settle * 2);
    Picture("scavenge_packing");
}

// The last argument names the runs h1920 and h2520 instead of 0 and 1, so a test filter can pick a
// shape by its height.
INSTANTIATE_TEST_SUITE_P(Shapes, DayEventPicturesTest, testing::Values(1920, 2520),
                         [](const testing::TestParamInfo<int>& shape) { return "h" + std::to_string(shape.param); });

}  // namespace
}  // namespace rm
