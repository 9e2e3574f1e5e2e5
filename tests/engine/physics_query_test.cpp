/*
 * Checks the overlap and ray queries, the exact test between two shapes, and the broad phase that
 * finds touching pairs. Queries write into a buffer owned by the caller and return how many
 * entries they filled, so only that many are looked at. The query tests build objects that the
 * base fixture clears away, while the last two tests work on bare shapes and boxes without a
 * scene.
 */
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "physics_test.h"

namespace rm {
namespace {

using testing::ElementsAre;

class PhysicsQueryTest : public PhysicsTest {
protected:
    // The collider keeps its default radius of 0.5, on which the distances in these tests rest: a
    // ray meets a ball centred 5 away at 4.5.
    static Ref<Collider> Ball(const std::string& name, Vec3 position, int layer = 0) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        object.layer = layer;
        return object.Add<SphereCollider>();
    }

    // The span views the caller's array, so in Names(found, Physics::OverlapSphere(..., found))
    // the filled entries are seen whichever argument is evaluated first.
    static std::vector<std::string> Names(std::span<const Ref<Collider>> found, int count) {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back(found[i]->Object().name);
        return names;
    }
};

TEST_F(PhysicsQueryTest, OverlapsKeepTheMaskedCollidersInTheOrderTheyWereMade) {
    Ball("far", {5, 0, 0});
    Ball("c", {0.4f, 0, 0});
    Ball("enemy", {0, 0.3f, 0}, 3);
    Ball("a", {0, 0, -0.6f});
    Ball("b", {-0.2f, 0, 0});
    Ball("asleep", {0, 0, 0})->Object().SetActive(false);
    Ball("off", {0, 0, 0})->SetEnabled(false);

    std::array<Ref<Collider>, 8> found;
    // Two radii of 0.5 meet up to 1 apart, which holds all but "far". The order is that of
    // creation and not of distance, as "b" is the nearest and comes last. The inactive and the
    // disabled ball are left out although they sit at the very centre.
    EXPECT_THAT(Names(found, Physics::OverlapSphere({0, 0, 0}, 0.5f, found)), ElementsAre("c", "enemy", "a", "b"));
    EXPECT_THAT(Names(found, Physics::OverlapSphere({0, 0, 0}, 0.5f, found, LayerMask::Of({3}))), ElementsAre("enemy"));
    EXPECT_THAT(Names(found, Physics::OverlapBox({0, 0, 0}, {0.2f, 0.2f, 0.2f}, found, LayerMask::Of({0}))),
                ElementsAre("c", "a", "b"));
}

TEST_F(PhysicsQueryTest, AFullBufferKeepsTheFirstAndLeavesTheRestAlone) {
    for (const char* name : {"a", "b", "c", "d"}) Ball(name, {0, 0, 0});
    const Ref<Collider> leftover = Ball("leftover", {9, 9, 9});
    // The third slot is filled beforehand and lies outside the span of two, so it shows whether a
    // query writes past its buffer. Four balls match, but the count returned is what was stored.
    std::array<Ref<Collider>, 3> found{nullptr, nullptr, leftover};

    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, std::span(found).first(2)), 2);
    EXPECT_THAT(Names(found, 3), ElementsAre("a", "b", "leftover"));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1, std::span(found).first(0)), 0);
}

TEST_F(PhysicsQueryTest, ATurnedQueryBoxMissesWhatItsBoundsWouldHold) {
    // The ball shrinks to a radius of 0.1. The box extends 1.3 each way from its centre and holds
    // the ball while unturned. Turned by 45 degrees, it shows a face 1.3 away along the diagonal,
    // where the ball's centre is 1.2 * √2 ≈ 1.70 away. The turned box's bounds reach about 1.84 on
    // each axis and would still take it in.
    Ball("corner", {1.2f, 1.2f, 0})->Object().SetLocalScale(0.2f);
    std::array<Ref<Collider>, 1> found;
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1.3f, 1.3f, 1}, found), 1);
    EXPECT_EQ(Physics::OverlapBox({0, 0, 0}, {1.3f, 1.3f, 1}, found, LayerMask::Everything(), RotationZ(45)), 0);
}

TEST_F(PhysicsQueryTest, ARayMeetsTheNearestFirstWithinItsReach) {
    // Made out of order of distance, so the sorted result cannot come from the order of creation.
    // "aside" lies 2 off the line and "back" lies behind the start.
    Ball("behind", {0, 0, -20});
    Ball("near", {0, 0, -5});
    Ball("enemy", {0, 0, -10}, 3);
    Ball("aside", {2, 0, -7});
    Ball("back", {0, 0, 5});
    SceneObject& crate = SceneObject::Create("crate");
    crate.SetPosition({0, 0, -15});
    crate.SetLocalRotation(glm::angleAxis(glm::radians(30.0f), Normalized(Vec3(1, 1, 0))));
    crate.Add<BoxCollider>();

    std::array<RayHit, 8> hits;
    // The direction has length 2, yet the distance below is 4.5 in world units, so a direction
    // need not be normalised.
    const int count = Physics::Raycast({0, 0, 0}, {0, 0, -2}, hits);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(hits[i].collider->Object().name);
    EXPECT_THAT(names, ElementsAre("near", "enemy", "crate", "behind"));
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_EQ(hits[0].point, Vec3(0, 0, -4.5f));

    // The mask must be applied before the buffer fills up: "near" comes first on this ray and
    // would otherwise take the only slot.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, -1}, std::span(hits).first(1), LayerMask::Of({3})), 1);
    EXPECT_EQ(hits[0].collider->Object().name, "enemy");
    // A reach of 4 ends short of the nearest surface at 4.5.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, -1}, hits, LayerMask::Everything(), 4), 0);
    EXPECT_EQ(Physics::Raycast({0, 0, -5}, {0, 1, 0}, hits), 1) << "from inside, at distance 0";
    EXPECT_EQ(hits[0].distance, 0);
    // A direction of zero length points nowhere and finds nothing, not even an error.
    EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hits), 0);
}

TEST_F(PhysicsQueryTest, TheClosestPointOfTheBoundsIsClampedToThem) {
    SceneObject& object = SceneObject::Create("box");
    object.SetPosition({10, 0, 0});
    object.SetLocalAngle(45);
    BoxCollider& box = object.Add<BoxCollider>();
    box.size = {2, 2, 2};
    // A box 2 wide turned by 45 degrees has bounds reaching √2 ≈ 1.414 from its centre, so x runs
    // from about 8.586 to 11.414. The points are clamped to these bounds and not to the turned
    // box, and a point already inside comes back unchanged.
    const float reach = std::sqrt(2.0f);

    EXPECT_NEAR(glm::distance(box.ClosestPointOnBounds({0, 0, 0}), Vec3(10 - reach, 0, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(box.ClosestPointOnBounds({20, 5, 0.5f}), Vec3(10 + reach, reach, 0.5f)), 0, 1e-5f);
    EXPECT_EQ(box.ClosestPointOnBounds({10.5f, 0, 0}), Vec3(10.5f, 0, 0));
}

TEST(WorldShapeTest, ShapesMeetWhenTheyTouchOrCross) {
    using S = WorldShape;
    const Quat turned = glm::angleAxis(glm::radians(45.0f), Vec3(0, 0, 1));
    // Ridges along x and along y, one above the other: only the axis across both edges can part them.
    const Quat ridgeAlongX = glm::angleAxis(glm::radians(45.0f), Vec3(1, 0, 0));
    // Each ridge stands √2 ≈ 1.414 high, so the two meet up to about 2.828 apart: at 3 they pass
    // and at 2.7 they cross.
    const Quat ridgeAlongY = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));
    // Touching counts as meeting. The near misses are worked out: the ball off the corner is 0.4 *
    // √2 ≈ 0.566 away with a radius of 0.5, and the turned corner reaches 1.414 back from 2.3 to
    // 0.886, inside the face at 1, but from 2.5 only to 1.086.
    struct Case {
        const char* name;
        WorldShape a, b;
        bool meet;
    } cases[] = {
        {"balls touching", S::Sphere({0, 0, 0}, 1), S::Sphere({2, 0, 0}, 1), true},
        {"balls apart", S::Sphere({0, 0, 0}, 1), S::Sphere({2.01f, 0, 0}, 1), false},
        {"ball at a box's face", S::Sphere({1.5f, 0, 0}, 0.5f), S::Box({0, 0, 0}, {1, 1, 1}), true},
        {"ball off a box's corner", S::Sphere({1.4f, 1.4f, 0}, 0.5f), S::Box({0, 0, 0}, {1, 1, 1}), false},
        {"ball inside a box", S::Sphere({0.2f, 0, 0}, 0.1f), S::Box({0, 0, 0}, {1, 1, 1}), true},
        {"ball by a turned box", S::Sphere({1.6f, 0, 0}, 0.2f), S::Box({0, 0, 0}, {1, 1, 1}, turned), true},
        {"boxes side by side", S::Box({0, 0, 0}, {1, 1, 1}), S::Box({2, 0, 0}, {1, 1, 1}), true},
        {"boxes in depth", S::Box({0, 0, 0}, {1, 1, 1}), S::Box({0, 0, 2.1f}, {1, 1, 1}), false},
        {"corner into a face", S::Box({0, 0, 0}, {1, 1, 1}), S::Box({2.3f, 0, 0}, {1, 1, 1}, turned), true},
        {"corner short of a face", S::Box({0, 0, 0}, {1, 1, 1}), S::Box({2.5f, 0, 0}, {1, 1, 1}, turned), false},
        {"edges that pass", S::Box({0, 0, 0}, {1, 1, 1}, ridgeAlongX), S::Box({0, 0, 3}, {1, 1, 1}, ridgeAlongY),
         false},
        {"edges that cross", S::Box({0, 0, 0}, {1, 1, 1}, ridgeAlongX), S::Box({0, 0, 2.7f}, {1, 1, 1}, ridgeAlongY),
         true},
    };
    for (const Case& test : cases) {
        // Asked both ways round, as the answer must not depend on which shape is asked.
        EXPECT_EQ(test.a.Overlaps(test.b), test.meet) << test.name;
        EXPECT_EQ(test.b.Overlaps(test.a), test.meet) << test.name << ", the other way";
    }
}

TEST(BroadPhaseTest, FindsEveryTouchingPairOnceAsComparingAllWould) {
    // A fixed seed gives the same boxes in each run, so a failure can be repeated.
    RandomGenerator random(7);
    std::vector<Bounds> boxes;
    for (int i = 0; i < 400; ++i) {
        const Vec3 corner(random.Float(-20.0f, 20.0f), random.Float(-20.0f, 20.0f), random.Float(-2.0f, 2.0f));
        // Mostly small, a few that span many cells, and one with a size that is no number.
        const float size = i % 50 == 0 ? 30.0f : random.Float(0.0f, 2.0f);
        boxes.push_back({corner, corner + Vec3(size, random.Float(0.0f, 2.0f), 1)});
    }
    boxes[3].max.x = std::numeric_limits<float>::quiet_NaN();
    // And a crowd on one spot, which fills one cell with every two of it.
    for (int i = 0; i < 80; ++i) boxes.push_back({Vec3(5.1f), Vec3(5.1f + random.Float(0.1f, 1.0f))});

    std::vector<BroadPhase::Pair> expected, found;
    for (std::uint32_t i = 0; i < boxes.size(); ++i) {
        for (std::uint32_t j = i + 1; j < boxes.size(); ++j) {
            // Box 3 has a width that is no number and must pair with nothing. It is left out by
            // its index, so the expected list does not depend on what Overlaps makes of it.
            if (i != 3 && j != 3 && boxes[i].Overlaps(boxes[j])) expected.emplace_back(i, j);
        }
    }
    BroadPhase broadPhase;
    broadPhase.FindPairs(boxes, found);
    // The expected pairs are made in ascending order with the lower index first, so sorting is
    // enough to compare them. A pair found twice or the wrong way round still fails.
    std::ranges::sort(found);
    EXPECT_EQ(found, expected);
    // The 80 crowded boxes share a corner and give 80 * 79 / 2 = 3160 pairs by themselves. Having
    // more proves that the scattered boxes took part too.
    EXPECT_GT(expected.size(), 80u * 79 / 2);
}

}  // namespace
}  // namespace rm
