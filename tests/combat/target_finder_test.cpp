/*
 * Checks which enemy two target finders pick. TargetFinder keeps a buffer of what its range query
 * found, so a test places its enemies, runs past a physics step and then asks; changes made after
 * the step meet the old buffer. TargetFinderOLD is asked directly, with no frame run first, and
 * looks in a box of its own. Both are judged by object name, with an empty reference read as
 * "none".
 */
#include <set>

#include "combat/player/player_range.h"
#include "combat/targeting/target_finder.h"
#include "combat/targeting/target_finder_old.h"
#include "combat_fixture.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/time/time.h"
#include "foundation/channels/variables.h"

namespace rm {
namespace {

using State = KillableObject::State;

constexpr int enemyLayer = 8;

class TargetFinderTest : public CombatTest {
protected:
    // The range is centred at y = -6 + 5 = -1 and reaches 5 up and down and 3.5 to the sides. The
    // bounds are calculated after the offset and size are set, since they derive from them.
    TargetFinderTest() {
        hero.Object().SetPosition({0, -6, 0});
        PlayerRange& range = hero.Object().Add<PlayerRange>();
        range.centerOffset = {0, 5, 0};
        range.size = {7, 10, 2};
        range.CalculateBounds();
        finder.layers = LayerMask::Of({enemyLayer});
    }

    /// An enemy in the range unless placed outside it, with its health already lowered to `current`.
    TrainingDummy& Enemy(const std::string& name, Vec3 position, float maxHealth, float current) {
        TrainingDummy& enemy = AddDummy(name, maxHealth, position);
        enemy.Object().layer = enemyLayer;
        enemy.Object().Add<BoxCollider>().size = Vec3(0.5f);
        // Lowered after creation so that current and maximum health can differ, which tells the
        // two health modes apart.
        enemy.healthComponent->SetCurrent(current);
        return enemy;
    }
    std::string Found(TargetType type) {
        const Ref<KillableObject> target = finder.FindTarget(type);
        return target ? target->Object().name : "none";
    }
    /// Runs frames until the finder has queried its range.
    void Step() { RunFrames(1, 2 * Time::physicsStep); }

    // Members are initialised in this order: the finder is added to the hero's object, so the hero
    // must come first.
    TrainingDummy& hero = AddDummy("hero", 100);
    TargetFinder& finder = hero.Object().Add<TargetFinder>();
};

TEST_F(TargetFinderTest, EachModeChoosesAsItsRuleSays) {
    // Range from y = -6 to 4. Query order is creation order.
    Enemy("near_weak", {0, -3, 0}, 50, 10);
    // The hero stands at y = -6, so near_weak is 3 away, this one 9 and mid_tied_max about 6.1.
    Enemy("far_strong", {0, 3, 0}, 200, 10);
    Enemy("mid_tied_max", {1, 0, 0}, 200, 90);
    Enemy("outside", {0, 8, 0}, 999, 1);
    // Lies inside the range, 2 from the hero, with 1 health of 999, so it would win Closest,
    // LowestHP and HighestHP if the layer mask let it through. The layer is changed before the
    // step that queries.
    Enemy("other_layer", {0, -4, 0}, 999, 1).Object().layer = 0;
    Step();
    EXPECT_EQ(finder.Results(), 3);

    EXPECT_EQ(Found(TargetType::Closest), "near_weak");
    EXPECT_EQ(Found(TargetType::LowestHP), "near_weak") << "ties on current health go to the earlier one";
    EXPECT_EQ(Found(TargetType::HighestHP), "mid_tied_max") << "maximum health, and ties to the later one";
    EXPECT_EQ(Found(TargetType::Self), "hero");

    // Any type the finder does not know draws at random too.
    for (const TargetType type : {TargetType::Random, static_cast<TargetType>(17)}) {
        std::set<std::string> drawn;
        // With even odds, 60 draws miss a given one of three enemies with a chance of (2/3)^60,
        // about 3 in 10^11.
        for (int draw = 0; draw < 60; ++draw) drawn.insert(Found(type));
        EXPECT_EQ(drawn, (std::set<std::string>{"near_weak", "far_strong", "mid_tied_max"}));
    }
}

TEST_F(TargetFinderTest, NothingInRangeGivesNothingButTheHero) {
    Enemy("outside", {0, 9, 0}, 10, 10);
    Step();
    for (const TargetType type :
         {TargetType::Random, TargetType::Closest, TargetType::LowestHP, TargetType::HighestHP}) {
        EXPECT_EQ(Found(type), "none");
    }
    EXPECT_EQ(Found(TargetType::Self), "hero");
}

TEST_F(TargetFinderTest, ATargetThatCannotBeHitSinceTheStepIsPassedOver) {
    TrainingDummy& first = Enemy("first", {0, -4, 0}, 10, 1);
    TrainingDummy& second = Enemy("second", {0, 0, 0}, 20, 5);
    Step();
    // The first enemy is nearer (2 against 6) and weaker (1 against 5), so it would win both modes
    // below if it could still be hit.
    first.SetInvincible();
    EXPECT_EQ(Found(TargetType::Closest), "second");
    EXPECT_EQ(Found(TargetType::LowestHP), "second");
    second.SetDead();
    EXPECT_EQ(Found(TargetType::HighestHP), "none");
    EXPECT_EQ(finder.Results(), 2) << "still in the buffer until the next step";

    // A single draw: an entry that cannot be hit gives nothing, even while another could be.
    first.SetAlive();
    std::set<std::string> drawn;
    for (int draw = 0; draw < 60; ++draw) drawn.insert(Found(TargetType::Random));
    EXPECT_EQ(drawn, (std::set<std::string>{"first", "none"}));
}

class TargetFinderOldTest : public TargetFinderTest {
protected:
    TargetFinderOldTest() {
        // With the bullet at y = 0 and a half height of 5, the box reaches above the screen top of
        // 4, which leaves a strip for testing the screen limit.
        ricochet.Object().SetPosition({2, 0, 0});
        ricochet.halfExtents = {3.5f, 5, 1};
        ricochet.layers = LayerMask::Of({enemyLayer});
        ricochet.topScreenHeightWorldUnit = &top;
    }

    static std::string Name(const Ref<KillableObject>& target) { return target ? target->Object().name : "none"; }

    FloatVariable top{"top_screen_height", 4};
    TargetFinderOLD& ricochet = SceneObject::Create("bullet").Add<TargetFinderOLD>();
};

TEST_F(TargetFinderOldTest, RicochetsPickTheNearestOtherEnemyBelowTheTopOfTheScreen) {
    // Lies on the bullet itself, at distance 0, so it is nearest unless passed in as the one to
    // skip or made invincible.
    TrainingDummy& hit = Enemy("just_hit", {2, 0, 0}, 10, 10);
    Enemy("left", {-2.5f, 1, 0}, 10, 10);
    Enemy("off_screen", {2, 4.5f, 0}, 10, 10);
    Enemy("beyond_box", {4, 6, 0}, 10, 10);

    // The box lies on the middle line, so "left" is found although it is far from the bullet's own x.
    EXPECT_EQ(Name(ricochet.FindClosestTarget(&hit)), "left");
    EXPECT_EQ(Name(ricochet.FindClosestTarget()), "just_hit");
    hit.SetInvincible();
    EXPECT_EQ(Name(ricochet.FindClosestTarget()), "left");
}

TEST_F(TargetFinderOldTest, ToughestFurthestAndPrioritaryFollowTheirRules) {
    EntityTypeSO elite{"elite"};
    EntityTypeSO zombie{"zombie"};
    TrainingDummy& below = Enemy("below", {0, -1, 0}, 500, 500);
    TrainingDummy& high = Enemy("high", {0, 3, 0}, 50, 50);
    TrainingDummy& tough = Enemy("tough", {0, 1, 0}, 500, 500);
    below.entityType = &zombie;
    high.entityType = &elite;

    EXPECT_EQ(Name(ricochet.FindToughestTarget()), "tough") << "ties to the later one";
    EXPECT_EQ(Name(ricochet.FindFurthestTarget()), "high");
    const std::vector<Ref<EntityTypeSO>> elites{&elite};
    EXPECT_EQ(Name(ricochet.FindPrioritaryTarget(&elites)), "high");
    EXPECT_EQ(Name(ricochet.FindPrioritaryTarget(nullptr)), "none");

    ricochet.entitiesToIgnore = std::vector<Ref<EntityTypeSO>>{&elite, &zombie};
    EXPECT_EQ(Name(ricochet.FindFurthestTarget()), "tough") << "a killable without a kind is never ignored";

    // Nothing above the finder: none is furthest.
    tough.Object().SetPosition({0, -2, 0});
    // The enemy "high" is still above at y = 3, but its type is on the ignore list; "below" and
    // "tough" are under the finder at y = 0.
    EXPECT_EQ(Name(ricochet.FindFurthestTarget()), "none");
}

}  // namespace
}  // namespace rm
