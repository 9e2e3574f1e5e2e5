/*
 * Plays short scenes of a run on the fixture's screens and saves a picture at each point of
 * interest, once per screen height. Each test sets the counters and drops first, drives the
 * screens by taps or direct calls, then waits for the animations so that the frame is caught at
 * rest. A few expectations guard what a picture alone would not fail on, such as which panel fills
 * the middle and where the chapter's name sits.
 */
#include <cmath>

#include "content/run_screens_fixture.h"
#include "engine/canvas/canvas_points.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "profile/player_information.h"
#include "run/end/stage_end_run_main.h"
#include "runui/battle_speed_up_ui.h"
#include "runui/pause_ui.h"
#include "runui/stage_intro_ui.h"
#include "runui/stage_over_ui.h"

namespace rm {
namespace {

/// Past the end screen's steps, stamps and buttons.
constexpr double endScreenSeconds = 4;
// Long enough for a pop-up or screen to finish opening before it is tapped or drawn.
constexpr double settleSeconds = 0.6;
/// Past the banner's fade and the button's slide.
constexpr double setOffSeconds = 2.5;

TEST_P(RunScreensPictureTest, TheRunFromItsStartToAPause) {
    // On the first stage the pause screen offers no way to leave, and this test needs that button
    // further down.
    PlayerInformation::playerStageProgress.stageId = 1;
    RunFor(settleSeconds);
    Picture("run_start");

    Tap("start");
    screens->speedUp.Show();
    RunFor(setOffSeconds);
    // The intro is put away by hand so that the picture shows the fighting screen without its
    // banner.
    screens->stageIntro.TurnOff();
    RunFrames();
    EXPECT_EQ(screens->speedUp.CurrentState(), BattleSpeedUpUI::State::Off);
    Picture("run_hud");

    Tap("gameplay/pause");
    RunFrames();
    Picture("run_pause");
    Tap("panel/leave");
    RunFor(settleSeconds);
    Picture("run_leave");
}

TEST_P(RunScreensPictureTest, TheReviveOffer) {
    Tap("start");
    HeroFalls();
    // The extra second lets the countdown get under way; at 1.6 seconds the offer is still open,
    // as it lasts about five.
    RunFor(settleSeconds + 1);
    Picture("run_revive");
}

TEST_P(RunScreensPictureTest, AWonRun) {
    Tap("start");
    stage.victoryReward.guaranteed.virtualCurrencies = {{"SC", {100, 100, 1}}};
    // The optional needs a value before items can be added to it through the arrow below.
    drops.grantResult = RewardSystem::GrantResult{};
    drops.grantResult->items["blueprint_gun"] = 2;
    drops.grantResult->items["chest_key_t1"] = 1;
    coins.SetValue(340);
    kills.SetValue(1287);
    endRun->SetIsVictory(true);
    endRun->CalculateEndRun();
    RunFor(endScreenSeconds);
    Picture("run_victory");
}

TEST_P(RunScreensPictureTest, ALostRun) {
    // The coins are in place before the fall, because giving up the revive works out the run's
    // result at once.
    coins.SetValue(120);
    kills.SetValue(96);
    Tap("start");
    HeroFalls();
    RunFor(settleSeconds);
    Tap("buttons/skip");
    RunFor(endScreenSeconds);
    EXPECT_TRUE(Showing("stage_over/loot"));
    EXPECT_FALSE(Showing("stage_over/consolation")) << "the loot takes the middle";
    // The chapter's name heads the ribbon at every shape, rather than stay at the top of a taller screen.
    const auto top = [this](const std::string& path) {
        // Measured in window pixels, so objects under different parents can be compared.
        const SceneObject& object = Find(path);
        return CanvasPoints::LocalToWindow(object, object.Layout().LocalRect().max).y;
    };
    const float gap = top("stage_over/chapter") - top("stage_over/defeat");
    // The limit grows with the window: a fifth of its height, whichever of the two lies higher.
    EXPECT_LT(std::abs(gap), 0.2f * static_cast<float>(Screen::WindowPixels().y)) << "it stands apart from it";
    Picture("run_defeat");
}

TEST_P(RunScreensPictureTest, ALostRunWithNothingToCarryHome) {
    // Coins and drops stay at their starting values, which is what leaves the loot empty.
    Tap("start");
    HeroFalls();
    RunFor(settleSeconds);
    Tap("buttons/skip");
    RunFor(endScreenSeconds);
    EXPECT_FALSE(Showing("stage_over/loot"));
    EXPECT_TRUE(Showing("stage_over/consolation")) << "a loss with no loot is not left empty";
    Picture("run_defeat_empty");
}

}  // namespace

// The two heights cover a 16:9 and a 21:9 phone, where anchored parts drift furthest apart.
INSTANTIATE_TEST_SUITE_P(Screens, RunScreensPictureTest, testing::Values(1920, 2520));

}  // namespace rm
