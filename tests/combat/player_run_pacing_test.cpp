/*
 * Builds the hero's placing, quick run, background scrolling and take-off on one object and checks
 * how each sets position or speed. Placing reads the bottom edge and publishes the hero's height,
 * and the take-off moves that same hero past the top edge. The quick run changes the global time
 * scale, while the scrolling keeps a stage speed of its own that can be multiplied and reset.
 */
#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_input_swerve.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_quick_run.h"
#include "combat/player/player_take_off_simulation.h"
#include "engine/time/time.h"
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The hero's placing and pacing components on one object, as the run scene holds them.
class PlayerRunPacingTest : public EngineTest {
protected:
    PlayerRunPacingTest() {
        // The edges are set before the scene loads, because the hero is placed from the bottom one
        // as he comes up.
        bottom.SetValue(-8);
        top.SetValue(9);
        LoadScene([this](SceneBuilder& scene) {
            // Built off centre on purpose: placing moves x from 3 to 0 and y from -2 to 12 but
            // leaves the depth of 0.5 alone.
            Builder hero = scene.Root("hero").At(3, -2, 0.5f);
            movement = hero.Add<PlayerMovement>();
            movement->bottomScreenHeightWorldUnit = &bottom;
            movement->playerPositionY = &playerY;
            quickRun = hero.Add<PlayerQuickRun>();
            quickRun->OnQuickRunStarted = &started;
            scroll = hero.Add<PlayerEnvironmentSimulator>();
            scroll->stageModuleSpeed = 2;
            takeOff = hero.Add<PlayerTakeOffSimulation>();
            takeOff->playerMovement = movement;
            takeOff->topScreenHeightWorldUnit = &top;
        });
    }
    ~PlayerRunPacingTest() override {
        Destroy(movement->Object());
        // Lets the destruction go through before the time scale and the input block, both global,
        // are put back for the next test.
        RunFrames();
        Time::SetScale(1);
        PlayerInputSwerve::BlockInput(false);
    }

    FloatVariable bottom{"bottom"}, top{"top"}, playerY{"player y"};
    GameEvent started{"quick run started"};
    Ref<PlayerMovement> movement;
    Ref<PlayerQuickRun> quickRun;
    Ref<PlayerEnvironmentSimulator> scroll;
    Ref<PlayerTakeOffSimulation> takeOff;
};

TEST_F(PlayerRunPacingTest, TheHeroStandsCentredAboveTheBottomEdge) {
    EXPECT_EQ(movement->Object().Position(), Vec3(0, 12, 0.5f)) << "The bottom edge at -8 and the default 20";
    EXPECT_EQ(movement->InitialPositionY(), 12);
    EXPECT_EQ(playerY.Value(), 12);
    EXPECT_EQ(PlayerMovement::Instance, movement);
}

TEST_F(PlayerRunPacingTest, TheQuickRunHurriesTheGameUntilItStops) {
    int raised = 0;
    EventListener listener;
    listener.event = &started;
    listener.response.Add(this, [&] { ++raised; });
    listener.RegisterToEvent();
    quickRun->StartRunning(2);
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_EQ(raised, 1);
    quickRun->StopRunning();
    EXPECT_EQ(Time::Scale(), 1);
    // The event belongs to the fixture and outlives the listener and the counter its handler
    // captures, so the link is cut before they go.
    listener.UnregisterToEvent();
}

TEST_F(PlayerRunPacingTest, SpeedFactorsPileUpUntilTheReset) {
    // Each call multiplies the current speed and not the original one: 2 becomes 1, then 0.5. The
    // reset returns to the 2 that was authored.
    scroll->MultiplyStageModuleSpeed(0.5f);
    scroll->MultiplyStageModuleSpeed(0.5f);
    EXPECT_EQ(scroll->stageModuleSpeed, 0.5f);
    Vec3 offset{0};
    // The handler overwrites instead of adding, so the last value is the total the component has
    // scrolled: one second at 0.5, plus what a single frame at speed 2 covers.
    scroll->OnBackgroundOffset.Add(this, [&](Vec3 value) { offset = value; });
    RunFor(1);
    EXPECT_NEAR(offset.y, 0.5f + 2 * frameSeconds, 0.02f);
    scroll->ResetStageModuleSpeed();
    EXPECT_EQ(scroll->stageModuleSpeed, 2);
    // The handler refers to a local variable, so it is removed before that goes out of scope.
    scroll->OnBackgroundOffset.Remove(this);
}

TEST_F(PlayerRunPacingTest, TheTakeOffFliesHimOffTheTopOnceEvenWhilePaused) {
    // Asking uses the answer up: the first call returns true and the next one false, so the event
    // cannot be triggered twice.
    EXPECT_TRUE(takeOff->CanTriggerTakeOffEvent());
    EXPECT_FALSE(takeOff->CanTriggerTakeOffEvent());

    Time::SetScale(0);
    takeOff->Do();
    // With the time scale at 0 the flight still finishes, so it must run on unscaled time.
    RunFor(1.1);
    // Input is still blocked after the flight; it is the fixture's destructor that unblocks it
    // here.
    EXPECT_TRUE(PlayerInputSwerve::IsInputBlocked());
    EXPECT_EQ(movement->Object().LocalPosition().y, top.Value() + PlayerTakeOffSimulation::aboveTopEdge);
}

}  // namespace
}  // namespace rm
