/*
 * Plays a boss through its fight in simulated time: arrival, hits, death, frenzy, skills,
 * wandering and touch damage, with a few of its helpers tried alone. Most tests make a boss from
 * the fixture's template and bring it down with Arrive, because hits do nothing until it has been
 * made alive. They then steer it by playing animator states by name, let time run, and read the
 * outcome from its health, position, state and raised channels.
 */
#include <gmock/gmock.h>

#include "boss_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "run/boss/boss_animation_old.h"
#include "run/boss/boss_collision.h"
#include "run/boss/boss_item_drop.h"
#include "run/boss/random_state_evaluator.h"
#include "run/boss/to_position_behaviour.h"

namespace rm {
namespace {

using State = KillableObject::State;

/// Counts the raises of a channel.
struct Tally {
    explicit Tally(GameEvent& event) {
        listener.event = &event;
        // The response captures `this`, so a Tally must stay at one address for as long as it is
        // registered. Raises from before it was made are not counted.
        listener.response.Add(&listener, [this] { ++count; });
        listener.RegisterToEvent();
    }
    ~Tally() { listener.UnregisterToEvent(); }
    EventListener listener;
    int count = 0;
};

TEST(RandomStateEvaluatorTest, PicksByWeightAndNeverAStateOfWeightZero) {
    Random::Seed(3);
    // The zero weight stands once at each end of the list, where a draw on the very edge of the
    // range could pick it by mistake.
    const RandomStateEvaluator zeroFirst{{{"A", 0}, {"B", 1}}};
    const RandomStateEvaluator zeroLast{{{"A", 1}, {"B", 0}}};
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(zeroFirst.Evaluate()->state, "B");
        EXPECT_EQ(zeroLast.Evaluate()->state, "A");
    }
    // An empty list and one whose weights add up to zero both give null, so a caller has to check
    // before reading the state.
    EXPECT_EQ(RandomStateEvaluator{}.Evaluate(), nullptr);
    EXPECT_EQ((RandomStateEvaluator{{{"A", 0}}}.Evaluate()), nullptr);
}

TEST_F(BossTest, StaysOutOfHarmsWayUntilItHasArrivedThenSettlesInTheUpperScreen) {
    Boss& boss = MakeBoss();
    Hit(boss, 30);
    EXPECT_EQ(boss.healthComponent->Current(), 100) << "invincible while waiting above the screen";
    RunFor(3);
    EXPECT_EQ(boss.Object().Position().y, 30) << "nothing calls it down but the fight";

    // The local hides the fixture's channel of the same name, hence `this->`.
    Tally entered(this->entered);
    boss.EnterArena();
    RunFor(boss.timeToReachInitialPosition + 0.1);
    EXPECT_TRUE(boss.EnteredArena());
    EXPECT_EQ(entered.count, 1);
    // The view is 2 * 10 = 20 units high and centred on y = 0, so a point 0.8 of the way up lies
    // at 20 * 0.3 = 6.
    EXPECT_FLOAT_EQ(boss.Object().Position().y, 2 * orthographicSize * (0.8f - 0.5f));
    EXPECT_TRUE(boss.stateAnimator->IsInState(Boss::introState));
    Hit(boss, 30);
    EXPECT_EQ(boss.healthComponent->Current(), 100) << "still invincible until the scene makes it alive";
}

TEST_F(BossTest, HitsLowerItsHealthUntilItDiesAndItsRewardJoinsTheRunsDrops) {
    // The run already holds 20 coins, so adding the reward of 50 gives 70, while overwriting would
    // leave 50.
    drops.grantResult = RewardSystem::GrantResult{};
    drops.grantResult->virtualCurrencies["SC"] = 20;
    Tally defeated(this->defeated), leftArena(this->leftArena);
    Boss& boss = MakeBoss(100, 50);
    Arrive(boss);

    Hit(boss, 30);
    EXPECT_EQ(boss.healthComponent->Current(), 70);
    EXPECT_THAT(source.heard, testing::ElementsAre("damage test_boss"));
    // Takes exactly the 70 health that is left: reaching zero is enough to die. The source hears
    // of the damage first and of the kill after it.
    Hit(boss, 70);
    EXPECT_EQ(boss.killable->GetState(), State::DEAD);
    EXPECT_FALSE(boss.killable->coll->IsEnabled());
    EXPECT_THAT(source.heard, testing::ElementsAre("damage test_boss", "damage test_boss", "killed test_boss"));
    EXPECT_EQ(defeated.count, 1);
    EXPECT_TRUE(boss.stateAnimator->IsInState(Boss::deathState));
    EXPECT_EQ(drops.grantResult->virtualCurrencies.At("SC"), 70) << "the run's earlier drops and the boss's reward";

    Hit(boss, 10);
    EXPECT_EQ(defeated.count, 1) << "a dead boss ignores hits";
    // The pause before the drop, the pause after it and the flight out follow one another, so
    // their lengths add up.
    RunFor(boss.deathAnimationHangTimeBeforeDrop + boss.deathAnimationHangTimeAfterDrop +
           boss.deathLeavingArenaDuration + 0.1);
    EXPECT_FLOAT_EQ(boss.Object().LocalPosition().y, Boss::leftArenaY);
    // Called by hand here. The channel follows only after `leftArenaDelay`, checked 0.05 s before
    // that moment and 0.05 s after it.
    boss.OnLeftArena();
    RunFor(Boss::leftArenaDelay - 0.05);
    EXPECT_EQ(leftArena.count, 0);
    RunFor(0.1);
    EXPECT_EQ(leftArena.count, 1);
}

TEST_F(BossTest, GoesIntoFrenzyOnceItsTimeInTheArenaRunsOutButNeverOnceDead) {
    Boss& boss = MakeBoss();
    Arrive(boss);
    boss.stateAnimator->Play("Rest");
    // The two checks close in on the limit of 5 s: 4.7 s after Arrive there is no frenzy yet, at
    // 5.1 s there is.
    RunFor(frenzySeconds - 0.3);
    EXPECT_FALSE(boss.FrenzyMode());
    RunFor(0.4);
    EXPECT_TRUE(boss.FrenzyMode());
    EXPECT_TRUE(boss.stateAnimator->IsInState(Boss::frenzyIntroState));
    boss.stateAnimator->Play("Rest");
    RunFor(frenzySeconds);
    EXPECT_TRUE(boss.stateAnimator->IsInState("Rest")) << "frenzy starts only once";

    // One hit of 10 kills this boss well before its limit, and the 6 s that follow would be long
    // enough for frenzy to start.
    Boss& beaten = MakeBoss(10);
    Arrive(beaten);
    Hit(beaten, 10);
    RunFor(frenzySeconds + 1);
    EXPECT_FALSE(beaten.stateAnimator->IsInState(Boss::frenzyIntroState));
}

TEST_F(BossTest, ItsSkillsHitAsHardAsTheStageSaysAndASkillStateMovesOnWhenTheSkillIsOver) {
    Boss& boss = MakeBoss();
    Arrive(boss);
    SkillBase& blow = boss.GetSkill(0);
    boss.stateAnimator->Play("Cast");
    RunFrames();
    EXPECT_TRUE(blow.IsCasting());
    EXPECT_EQ(blow.Target(), hero);
    RunFor(castSeconds + 0.1);
    EXPECT_TRUE(boss.stateAnimator->IsInState("Rest")) << "the cast completed, so the next state was picked";

    blow.Cancel(true, true);
    boss.stateAnimator->Play("Cast");
    RunFrames();
    // An ASSERT, since leaving the state would prove nothing about canceling if no cast were under
    // way.
    ASSERT_TRUE(blow.IsCasting());
    // Deliberately not "Rest", the one state "Cast" can pick, so that the last check can tell a
    // picked state from the one played here.
    boss.stateAnimator->Play("Full HP.Intro");
    RunFrames();
    EXPECT_TRUE(blow.WasCanceled()) << "leaving the state cancels its skill";
    EXPECT_TRUE(blow.IsReadyToCast());
    EXPECT_TRUE(boss.stateAnimator->IsInState("Full HP.Intro")) << "a cancel on leaving picks no state";
}

TEST_F(BossTest, WandersAboutItsSettledHeightAndStopsWhereItIsWhenTheStateEnds) {
    Random::Seed(11);
    Boss& boss = MakeBoss();
    Arrive(boss);
    boss.stateAnimator->Play("Wander");
    RunFor(0.3);
    const Vec3 moving = boss.Object().LocalPosition();
    // The template's vertical range is {0, 0}, so wandering may move the boss sideways only.
    EXPECT_FLOAT_EQ(moving.y, boss.InitialPositionY());
    boss.stateAnimator->Play("Rest");
    RunFrames();
    const Vec3 stopped = boss.Object().LocalPosition();
    RunFor(1);
    EXPECT_EQ(boss.Object().LocalPosition(), stopped);
    EXPECT_LE(std::abs(stopped.x), 1);
}

TEST_F(BossTest, ItsBodyHurtsTheHeroAtTouchAndThenAtEveryInterval) {
    Boss& boss = MakeBoss();
    auto& touch = boss.Object().Add<BossCollision>();
    touch.damageInterval = 1;
    touch.values.damage = 5;
    // Placed right on the boss so that they touch from the start; this boss never arrives, and its
    // body hurts all the same.
    TrainingDummy& heroBody = AddDummy("hero_body", 100, boss.Object().Position());
    auto& heroCollider = heroBody.Object().Add<SphereCollider>();
    boss.Object().Get<BoxCollider>().size = Vec3(2);
    heroCollider.radius = 1;
    // With an interval of 1 s, the first hit comes at touch. The checks at about 0.05, 0.95 and
    // 1.15 s must therefore find one, one and two hits.
    RunFor(0.05);
    EXPECT_EQ(heroBody.hitsTaken.size(), 1);
    RunFor(0.9);
    EXPECT_EQ(heroBody.hitsTaken.size(), 1);
    RunFor(0.2);
    EXPECT_EQ(heroBody.hitsTaken.size(), 2);
    EXPECT_THROW(touch.SetValuesFrom(source), std::logic_error);
}

TEST_F(BossTest, TheOldFlashFadesInATenthAndAHitWhileItFadesStartsItOver) {
    auto& flash = SceneObject::Create("flash").Add<BossAnimationOLD>();
    flash.sharedMaterial = std::make_shared<Material>();
    // A value that was never set reads as -1, which cannot pass for a flash that has faded to 0.
    const auto amount = [&] { return flash.sharedMaterial->GetFloat(Material::flashAmount).value_or(-1); };
    flash.PlayDamageAnimation();
    EXPECT_FLOAT_EQ(amount(), BossAnimationOLD::flashStart);
    RunFor(0.05);
    flash.PlayDamageAnimation();
    EXPECT_FLOAT_EQ(amount(), BossAnimationOLD::flashStart);
    // Now 0.12 s after the first flash, which would be over, but only 0.07 s into the second,
    // which must still show. A further 0.1 s ends that one too.
    RunFor(0.07);
    EXPECT_GT(amount(), 0);
    RunFor(0.1);
    EXPECT_FLOAT_EQ(amount(), 0);
}

TEST_F(BossTest, ALootPieceLandsThenFliesToItsTargetAndIsGone) {
    auto& loot = SceneObject::Create("loot").Add<BossItemDrop>();
    hero->SetPosition({0, -5, 0});
    loot.Drop({0, 2, 0}, {1, 1, 0}, hero);
    RunFor(loot.spillSeconds + 0.02);
    EXPECT_NEAR(loot.Object().Position().x, 1, 0.1);
    RunFor(loot.flySeconds + 0.1);
    // Gone means inactive here: the object is still there to be asked.
    EXPECT_FALSE(loot.Object().IsActiveSelf());
}

}  // namespace
}  // namespace rm
