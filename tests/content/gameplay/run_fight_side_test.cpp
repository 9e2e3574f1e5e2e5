#include <gmock/gmock.h>

#include "combat/damage/health_component.h"
#include "combat/enemies/blink_visuals.h"
#include "combat/player/character.h"
#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_loadout.h"
#include "combat/player/player_revive.h"
#include "combat/player/player_skill.h"
#include "engine/anim/animator.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/rect_layout.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "run/end/stage_end_run_main.h"
#include "run/events/battle_system.h"
#include "run/stage_run_result.h"
#include "run_fight_fixture.h"
#include "runui/battle_speed_up_ui.h"
#include "runui/daycycle/day_night_cycle_ui.h"
#include "runui/hud/health_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/pause_ui.h"
#include "runui/revive_pop_up_screen.h"
#include "runui/stage_over_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

using testing::ElementsAre;

/// Long enough for every slide of a fight's start or end, and for the end screen's steps.
constexpr double slideSeconds = 1.5;
constexpr double endScreenSeconds = 5;
/// The day-cycle display's heights on the screen and out of the fight's way.
constexpr float cycleShownY = -103;
constexpr float cycleHiddenY = 103;

class RunFightSideTest : public RunFightTest {
protected:
    static bool HeroIn(const char* state) {
        return PlayerLoadout::instance->GetCharacter()->GetAnimator()->IsInState(state);
    }
    /// When the hero's figure last flashed, or -1.
    static float HeroFlashTime() {
        const Character& figure = *PlayerLoadout::instance->GetCharacter();
        return figure.BlinkVisuals()->spriteParts.front()->properties.GetFloat(Material::hitTime).value_or(-1);
    }
    static float CycleY() { return DayNightCycleUI::Instance->Object().Layout().AnchoredPosition().y; }
    static float HeroBarAlpha() { return Find<HealthUI>().canvasGroup->alpha; }
    template <class T>
    static T& Find() {
        return *Scenes::FindAll<T>().front();
    }
    /// The hero falls in the fight and his fall plays out, which leaves the game standing still.
    void HeroFalls() {
        StrikeTheHeroDown();
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; })) << "the fall never ended";
        RunFrames(2);
    }
    static bool ReviveOffered() { return !Scenes::FindAll<RevivePopUpScreen>().empty(); }
    bool EndScreenShows(bool victory) {
        RunFor(endScreenSeconds);
        const auto& end = Find<StageEndRunMain>();
        return end.HasEnded() && end.IsVictory() == victory && Showing("buttons/home");
    }
};

TEST_F(RunFightSideTest, AFightArmsTheHeroAndClearsTheScreenAndItsEndPutsItAllBack) {
    SetOff();
    EXPECT_NEAR(CycleY(), cycleShownY, 1);
    StartTheFight();
    RunFor(slideSeconds);
    PlayerBattleSystem& battle = *PlayerBattleSystem::instance;
    EXPECT_TRUE(battle.IsShooting());
    EXPECT_FALSE(Find<PlayerSkill>().IsShootingBlocked()) << "the gates' turret and drones join in";
    EXPECT_TRUE(HeroIn("C00_Battle"));
    EXPECT_EQ(HeroBarAlpha(), 1);
    EXPECT_TRUE(Find<StatTabHealthUI>().IsBattleMode());
    EXPECT_NEAR(Find<BattleSpeedUpUI>().Object().Layout().AnchoredPosition().x, BattleSpeedUpUI::shownX, 1);
    EXPECT_NEAR(CycleY(), cycleHiddenY, 1);

    ASSERT_TRUE(RunUntil([] { return !BattleSystem::IsBattleHappening; })) << "the fight was never won";
    RunFor(slideSeconds);
    EXPECT_FALSE(battle.IsShooting());
    EXPECT_TRUE(Find<PlayerSkill>().IsShootingBlocked());
    EXPECT_FALSE(HeroIn("C00_Battle"));
    EXPECT_EQ(HeroBarAlpha(), 0);
    EXPECT_FALSE(Find<StatTabHealthUI>().IsBattleMode());
    EXPECT_LT(Find<BattleSpeedUpUI>().Object().Layout().AnchoredPosition().x, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunFightSideTest, AHeroRevivedByAnAdGetsUpAtFullHealthAndFightsOn) {
    ToughenTheEnemies();
    SetOff();
    StartTheFight();
    HeroFalls();
    EXPECT_FALSE(PlayerBattleSystem::instance->IsShooting()) << "he stopped fighting as he fell";
    ASSERT_TRUE(ReviveOffered());

    Tap("buttons/watch");
    ASSERT_TRUE(RunUntil([] { return Player::GetState() != KillableObject::State::DEAD; }))
        << "the ad and the revive never ended";
    EXPECT_EQ(Time::Scale(), 0) << "still frozen for a moment after the ad";
    ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0; }));
    const HealthComponent& health = *Player::instance->healthComponent;
    EXPECT_EQ(health.Current(), health.Max());
    EXPECT_EQ(Player::GetState(), KillableObject::State::INVINCIBLE);
    EXPECT_TRUE(PlayerBattleSystem::instance->IsShooting());
    EXPECT_EQ(HeroBarAlpha(), 1);
    RunFor(slideSeconds);
    EXPECT_NEAR(HeroFlashTime(), Time::Now(), PlayerRevive::invincibleSeconds / 5) << "he blinks while he is safe";
    RunFor(slideSeconds);
    EXPECT_EQ(Player::GetState(), KillableObject::State::ALIVE) << "safe only while he blinks";
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    EXPECT_FALSE(Find<StageEndRunMain>().HasEnded());
}

TEST_F(RunFightSideTest, AHeroWhoGivesUpEndsTheRunInDefeatAndGoesHomeWithItsLoot) {
    ToughenTheEnemies();
    SetOff();
    StartTheFight();
    HeroFalls();
    Tap("buttons/skip");
    ASSERT_TRUE(EndScreenShows(false));
    ASSERT_TRUE(StageRunResult::HasResult()) << "the run is recorded, for the menu to mirror";
    EXPECT_FALSE(StageRunResult::Data->victory);
    Tap("buttons/home");
    EXPECT_THAT(exits, ElementsAre("menu"));
}

TEST_F(RunFightSideTest, WithoutAdsAFallenHeroEndsTheRunAtOnce) {
    ToughenTheEnemies();
    FeatureUnlockTutorialData::IsTutorialComplete = [](const std::string&) { return false; };
    SetOff();
    StartTheFight();
    HeroFalls();
    EXPECT_FALSE(ReviveOffered());
    EXPECT_TRUE(EndScreenShows(false));
}

TEST_F(RunFightSideTest, AHeroFallingAfterTheRunIsWonIsOfferedNothingAndTheWinStands) {
    SetOff();
    StartTheFight();
    ASSERT_TRUE(RunUntil([] { return Find<StageEndRunMain>().HasEnded(); })) << "the run was never won";
    HeroFalls();
    EXPECT_FALSE(ReviveOffered());
    EXPECT_TRUE(EndScreenShows(true));
    ASSERT_TRUE(StageRunResult::HasResult());
    EXPECT_TRUE(StageRunResult::Data->victory);
}

TEST_F(RunFightSideTest, AHeroWhoFallsAsHisLastShotsWinTheFightLosesTheRunAndTheEndScreenGivesTheInputBack) {
    // No revive to offer, as without ads or after the one a run gives.
    FeatureUnlockTutorialData::IsTutorialComplete = [](const std::string&) { return false; };
    SetOff();
    StartTheFight();
    ASSERT_TRUE(RunUntil([] { return EnemiesOnTheField() == BattleSystem::CurrentEnemies; }))
        << "the fight's enemies never all came";
    // The shots already flying land while he falls: the win begins within his fall, and takes the input as it does.
    StrikeTheHeroDown();
    StrikeTheEnemiesDown();
    RunFrames(2);
    EXPECT_FALSE(BattleSystem::IsBattleHappening) << "the fight is won";
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the win's show holds the input";
    // The fall's end stops the time under the win's show, which so never gives the input back; the run is lost, and
    // the end screen finds the input off, says so and turns it on.
    ASSERT_TRUE(EndScreenShows(false));
    EXPECT_TRUE(Tappable("buttons/home"));
    ExpectError("Before Starting the End Run routines, 'EventSystemSingleton.IsEnabled' was false -> set to true.");
}

TEST_F(RunFightSideTest, LeavingFromThePauseEndsTheRunWithNothingPaid) {
    ToughenTheEnemies();
    SetOff();
    StartTheFight();
    const int before = BackendBalance("SC");
    Tap("gameplay/pause");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("panel/resume");
    EXPECT_EQ(Time::Scale(), 1);
    Tap("gameplay/pause");
    Tap("panel/leave");
    RunFor(slideSeconds);
    Tap("buttons/leave");
    EXPECT_THAT(exits, ElementsAre("menu"));
    EXPECT_FALSE(StageRunResult::HasResult());
    EXPECT_EQ(BackendBalance("SC"), before);
}

TEST_F(RunFightSideTest, APauseLandingAsAnAnimationTakesTheInputLockCanStillBeResumed) {
    SetOff();
    // The animation takes the lock in the frame the player pauses, then stands still with the game's time.
    EventSystemSingleton::DisableInput();
    PauseUI::instance->ShowPauseScreen();
    RunFrames();
    Tap("panel/resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the animation gets its lock back, to give up when it ends";
}

TEST_F(RunFightSideTest, APauseWhileAnOutcomeHoldsTheLockFrozenCanStillBeResumed) {
    SetOff();
    // An expedition's outcome plays with the lock taken and frozen, so that nothing lifts it before it ends.
    EventSystemSingleton::DisableInput();
    EventSystemSingleton::PreventInputStateChange = true;
    PauseUI::instance->ShowPauseScreen();
    RunFrames();
    ASSERT_TRUE(Tappable("panel/resume")) << "the pause screen takes the input for the player";
    Tap("panel/resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the outcome gets its lock back";
    EXPECT_TRUE(EventSystemSingleton::PreventInputStateChange) << "frozen as it was";
}

TEST_F(RunFightSideTest, AnAnimationThatTakesTheInputLockOnceTheGameIsPausedLeavesThePauseResumable) {
    SetOff();
    Tap("gameplay/pause");
    // Buttons that grow in on the game's time start in the paused frame, take the lock and stand still.
    EventSystemSingleton::DisableInput();
    RunFor(PauseUI::longestPausedLockSeconds + slideSeconds);
    Tap("panel/resume");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(EventSystemSingleton::IsEnabled()) << "the animation gets its lock back, to give up when it ends";
}

TEST_F(RunFightSideTest, AShortLockWhileThePauseShowsIsLeftToItsOwner) {
    SetOff();
    Tap("gameplay/pause");
    // The leave-run question slides in over the pause and out again, locking the input meanwhile.
    EventSystemSingleton::DisableInput();
    RunFrames();
    EventSystemSingleton::EnableInput();
    Tap("panel/resume");
    EXPECT_TRUE(EventSystemSingleton::IsEnabled()) << "resuming locks nothing that was given back";
}

}  // namespace
}  // namespace rm
