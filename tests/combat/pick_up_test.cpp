/*
 * Runs coins, experience drops and a shield through collection by a hero standing at y -7, and
 * checks the weighted draw of a variant. Coins and drops come out of pools, so the tests follow
 * them through pick-up, flight and return, then take the same object out again to see that its
 * state was reset. Finished pick-ups are announced through a static event, which the fixture
 * gathers into a list. Coins aim at the hero object, while experience reads his place from two
 * float variables, so a test has to move whichever one its pick-up follows.
 */
#include <vector>

#include "combat/pickups/pick_up_animation_coin.h"
#include "combat/pickups/pick_up_animation_common.h"
#include "combat/pickups/pick_up_coin.h"
#include "combat/pickups/pick_up_config_so.h"
#include "combat/pickups/pick_up_experience.h"
#include "combat/pickups/pick_up_settings.h"
#include "combat/pickups/pick_up_sounding.h"
#include "combat/player/player_pick_up.h"
#include "enemy_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/sphere_collider.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

void BuildCoin(Builder root) {
    auto& coin = root.Add<PickUpCoin>();
    auto& flight = root.Add<PickUpAnimationCoin>();
    // Seconds for each unit of height between coin and hero: from y -3 down to -7 is 4 units, so
    // 0.4 s.
    flight.baseDuration = 0.1f;
    // The 0.2 offset lets the reuse test tell a restored visual from one left at the origin or
    // where its flight ended.
    flight.visual = root.Child("visual").At(0, 0.2f);
    coin.animationOnPickup = &flight;
    coin.col = &root.Add<SphereCollider>();
}

void BuildExperience(Builder root) {
    root.Add<PickUpExperience>();
}

const Template coinTemplate{"test_coin", BuildCoin};
const Template experienceTemplate{"test_experience", BuildExperience};

struct PickUpValues {
    ObjectPoolBehaviourChannel<PickUp> coins{"coins"};
    ObjectPoolBehaviourChannel<PickUp> experience{"experience"};
    FloatVariable heroX{"player_x", 0};
    // Has to agree with the position given to the hero object in the fixture's constructor, since
    // experience looks here and not at the object.
    FloatVariable heroY{"player_y", -7};
};

class PickUpTest : public EnemyTest<PickUpValues> {
protected:
    PickUpTest() {
        // A fixed seed makes the 300 weighted draws come out the same on each run.
        Random::Seed(11);
        MakePool("coins", coinTemplate, coins);
        MakePool("experience", experienceTemplate, experience);
        hero.Object().SetPosition({0, -7, 0});
        PlayerPickUp::OnPickUpNonProcessable.Add(this, &PickUpTest::Collected);
        RunFrames();
    }
    // The event is static and outlives the fixture, so a handler left behind would write into a
    // destroyed list.
    ~PickUpTest() override { PlayerPickUp::OnPickUpNonProcessable.Remove(this); }

    PickUpCoin& DropCoin(Vec3 at) {
        // The pool hands out the base type; casting to a reference throws if the pool ever holds
        // something else, instead of yielding null.
        auto& coin = dynamic_cast<PickUpCoin&>(*coins.Pool()->Get());
        coin.poolChannel = &coins;
        coin.Object().SetPosition(at);
        return coin;
    }
    PickUpExperience& DropExperience(Vec3 at) {
        auto& drop = dynamic_cast<PickUpExperience&>(*experience.Pool()->Get());
        drop.playerPosX = &heroX;
        drop.playerPosY = &heroY;
        drop.pickupChannel = &experience;
        drop.Object().SetPosition(at);
        return drop;
    }
    void Collected(const Ref<PickUp>& pickUp) { collected.push_back(pickUp); }

    // Created by its initialiser, so the hero already exists when the constructor body places him.
    PlayerPickUp& hero = SceneObject::Create("hero").Add<PlayerPickUp>();
    std::vector<Ref<PickUp>> collected;
};

TEST_F(PickUpTest, ACoinFliesIntoTheHeroForLongerTheHigherItLayThenGoesBackToItsPool) {
    PickUpCoin& coin = DropCoin({1, -3, 0});
    coin.PickedUp(hero);
    EXPECT_FALSE(coin.col->IsEnabled());
    // The flight takes 0.4 s: at 0.3 s the coin is still on its way, at 0.45 s it has landed.
    RunFor(0.3);
    EXPECT_TRUE(collected.empty()) << "4 units up at 0.1 s a unit is still in the air";
    RunFor(0.15);
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0], Ref<PickUp>(coin));
    EXPECT_FALSE(coin.Object().IsActiveSelf()) << "back in its pool";
    EXPECT_TRUE(coin.col->IsEnabled());

    // At -8 the coin lies 1 unit under the hero, so there is no height to turn into flight time
    // and two frames are enough.
    PickUpCoin& below = DropCoin({0, -8, 0});
    below.PickedUp(hero);
    RunFrames(2);
    EXPECT_EQ(collected.size(), 2u) << "a coin below the hero lands at once";
}

TEST_F(PickUpTest, TheHerosSphereCollectsACoinItTouchesAndCanReachFurther) {
    // Contacts need a moving side; the hero's is his body.
    hero.Object().Add<Body>();
    auto& sphere = hero.Object().Add<SphereCollider>();
    sphere.radius = 1;
    hero.pickupCollider = &sphere;
    PickUpCoin& far = DropCoin({0, -3, 0});
    RunFrames(3);
    EXPECT_TRUE(far.col->IsEnabled()) << "4 units off, out of reach";
    // Half a unit to the side is inside the radius of 1, and with no height difference the flight
    // takes no time, so three frames cover contact and collection.
    PickUpCoin& near = DropCoin({0.5f, -7, 0});
    RunFrames(3);
    EXPECT_THAT(collected, testing::ElementsAre(Ref<PickUp>(near))) << "level with the hero, it lands at once";

    hero.DOExpandPickupRadius(5, 0.5f);
    // The wait has to hold both the growth of the reach and the far coin's own 0.4 s flight.
    RunFor(0.8);
    EXPECT_EQ(collected.size(), 2u) << "reached at last";
}

TEST_F(PickUpTest, AReusedCoinShowsItsVisualAgainWhereItBelongs) {
    PickUpCoin& coin = DropCoin({1, -3, 0});
    coin.PickedUp(hero);
    RunFor(0.5);
    ASSERT_FALSE(coin.Object().IsActiveSelf());
    PickUpCoin& again = DropCoin({-2, 0, 0});
    // The same address shows that this is the collected coin handed out again, without which the
    // checks on its visual would prove nothing.
    ASSERT_EQ(&again, &coin);
    const Ref<SceneObject> visual = again.Object().Get<PickUpAnimationCoin>().visual;
    EXPECT_TRUE(visual->IsActiveSelf());
    EXPECT_EQ(visual->LocalPosition(), Vec3(0, 0.2f, 0));
}

TEST_F(PickUpTest, ACoinWithoutAPoolSwitchesItselfOff) {
    PickUpCoin& coin = DropCoin({0, -5, 0});
    coin.poolChannel = nullptr;
    coin.PickedUp(hero);
    RunFor(0.3);
    EXPECT_FALSE(coin.Object().IsActiveSelf());
    // Without a pool channel the coin can only deactivate its object. That looks the same as a
    // return from outside, so the pool's count is what tells the two apart.
    EXPECT_EQ(coins.Pool()->CountInactive(), 0) << "it never went back to the pool";
}

TEST_F(PickUpTest, ExperienceWaitsForTheHeroThenHangsBacksAwayAndHomesIn) {
    PickUpExperience& drop = DropExperience({0, 0, 0});
    RunFor(2);
    EXPECT_EQ(drop.Object().Position(), Vec3(0)) << "more than 6 units above the hero";

    // The gap shrinks from 7 units to 3, which is inside the 6 at which the drop wakes. It then
    // hangs for about a second: still hanging after 0.95 s, backing away after 1.05 s.
    heroY.SetValue(-3);
    RunFor(0.95);
    EXPECT_EQ(drop.CurrentState(), PickUpExperience::State::Hanging);
    RunFor(0.1);
    EXPECT_EQ(drop.CurrentState(), PickUpExperience::State::InBackAnimating);
    int frames = 0;
    // The cap of 60 frames lets a drop that never leaves this state fail the next check instead of
    // looping for ever.
    for (; drop.CurrentState() != PickUpExperience::State::MovingToPlayer && frames < 60; ++frames) RunFrames();
    EXPECT_LE(frames, 16) << "a quarter of a second";
    EXPECT_NEAR(drop.Object().Position().y, 3, 1e-4f) << "3 units further from the hero";
    RunFor(1);
    EXPECT_FALSE(drop.Object().IsActiveSelf()) << "collected and back in its pool";

    PickUpExperience& again = DropExperience({0, 0, 0});
    ASSERT_EQ(&again, &drop);
    // No frame has run since the drop was taken out, so the state must have been reset on leaving
    // the pool, not by an update.
    EXPECT_EQ(again.CurrentState(), PickUpExperience::State::Hanging) << "a new drop hangs before it homes in";
}

TEST_F(PickUpTest, ATimedEffectOnceCollectedCannotBeCollectedAgain) {
    SceneObject& shield = SceneObject::Create("shield");
    auto& pickUp = shield.Add<PickUpShield>();
    auto& flight = shield.Add<PickUpAnimationCommon>();
    flight.duration = 0.1f;
    pickUp.animationOnPickup = &flight;
    pickUp.col = &shield.Add<SphereCollider>();
    pickUp.PickedUp(hero);
    RunFor(0.3);
    // Long after the 0.1 s flight the collider is still off, whereas a pooled coin gets its
    // collider back for the next use.
    EXPECT_FALSE(pickUp.col->IsEnabled());
}

TEST_F(PickUpTest, AVariantIsDrawnByTheWeightsOfTheEnabledOnes) {
    PickUpSettingsCoin first{"first"};
    PickUpSettingsCoin skipped{"skipped"};
    PickUpSettingsCoin third{"third"};
    PickUpConfigSO config{"coins"};
    config.random = {{.settings = &first, .weight = 2},
                     {.settings = &skipped, .weight = 5, .enabled = false},
                     {.settings = &third, .weight = 1}};
    int firsts = 0;
    // With the disabled 5 left out the weights add up to 3, so the first should take 2 of every 3
    // draws, 200 of 300. The tolerance of 30 is over three standard deviations, each being about
    // 8.
    for (int i = 0; i < 300; ++i) {
        const Ref<PickUpSettings> drawn = config.PickRandomPickUpSettings();
        EXPECT_NE(drawn, Ref<PickUpSettings>(skipped));
        if (drawn == Ref<PickUpSettings>(first)) ++firsts;
    }
    EXPECT_NEAR(firsts, 200, 30);

    config.random = {{.settings = &first, .weight = 0.5f}, {.settings = &third, .weight = 0.4f}};
    // The weights add up to 0.9. The config still calls itself valid, so IsValid does not rule out
    // that the draw throws.
    EXPECT_TRUE(config.IsValid());
    EXPECT_THROW(config.PickRandomPickUpSettings(), std::logic_error) << "enabled, but weighing less than 1";
}

}  // namespace
}  // namespace rm
