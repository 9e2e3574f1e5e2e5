/*
 * Checks a Bézier path that is asked for positions and directions by the distance travelled along
 * it. The tests go from a curve with a known length through the rules for distances beyond the
 * ends, closed paths and paths of one or no point, to a path that lives in the space of a scene
 * object. Expected points are worked out by hand from simple shapes and compared within a
 * tolerance where rounding can enter.
 */
#include "engine/physics/bezier_path.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Point = BezierPath::Point;

/// Two straight segments, 3 and then 4 long, as an L.
BezierPath Corner(Ref<SceneObject> space = nullptr) {
    // Points given without handles are joined by straight lines.
    return BezierPath({{{0, 0, 0}}, {{3, 0, 0}}, {{3, 4, 0}}}, false, space);
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(BezierPathTest, AnArcIsMeasuredAlongItsCurve) {
    // A quarter circle of radius 10, from handles at the usual 0.5523 of the radius.
    constexpr float handle = 5.523f;
    // After its position, a point holds the handle of the arriving segment and then that of the
    // leaving one, both relative to the point. The control points here are (10, 5.523) and (5.523,
    // 10).
    const BezierPath arc({{{10, 0, 0}, {}, {0, handle, 0}}, {{0, 10, 0}, {handle, 0, 0}, {}}});
    EXPECT_NEAR(arc.Length(), 10 * glm::pi<float>() / 2, 0.01f);
    for (const float angle : {15.0f, 45.0f, 80.0f}) {
        const float radians = glm::radians(angle);
        // On a circle of radius 10, an angle in radians times 10 is the distance along the arc, so
        // this fails if distances are not spread evenly over the curve.
        ExpectNear(arc.PositionAt(10 * radians), {10 * std::cos(radians), 10 * std::sin(radians), 0}, 0.02f);
        ExpectNear(arc.DirectionAt(10 * radians), {-std::sin(radians), std::cos(radians), 0}, 0.01f);
    }
}

TEST(BezierPathTest, EachEndRuleFoldsDistancesBeyondTheEnds) {
    const BezierPath path = Corner();
    ASSERT_NEAR(path.Length(), 7, 1e-4f);
    // The path is 7 long. Loop takes 9 to 9 - 7 = 2 and -2 to 5. PingPong repeats every 14, so 9
    // comes back to 14 - 9 = 5, 15 is 1 again, and -1 mirrors to 1.
    struct Case {
        PathEnd end;
        float distance;
        Vec3 position;
    } cases[] = {
        {PathEnd::Stop, 2, {2, 0, 0}},      {PathEnd::Stop, 5, {3, 2, 0}},      {PathEnd::Stop, 9, {3, 4, 0}},
        {PathEnd::Stop, -1, {0, 0, 0}},     {PathEnd::Loop, 9, {2, 0, 0}},      {PathEnd::Loop, -2, {3, 2, 0}},
        {PathEnd::Loop, 14, {0, 0, 0}},     {PathEnd::PingPong, 9, {3, 2, 0}},  {PathEnd::PingPong, 13, {1, 0, 0}},
        {PathEnd::PingPong, -1, {1, 0, 0}}, {PathEnd::PingPong, 15, {1, 0, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "end " << static_cast<int>(test.end) << ", distance " << test.distance);
        ExpectNear(path.PositionAt(test.distance, test.end), test.position);
    }
    // The way back still reports the path's own direction, up the second segment, and not the
    // direction of travel.
    ExpectNear(path.DirectionAt(9, PathEnd::PingPong), {0, 1, 0});
}

TEST(BezierPathTest, AClosedPathReturnsToItsStart) {
    const BezierPath square({{{0, 0, 0}}, {{2, 0, 0}}, {{2, 2, 0}}, {{0, 2, 0}}}, true);
    EXPECT_EQ(square.SegmentCount(), 4);
    EXPECT_NEAR(square.Length(), 8, 1e-4f);
    // The closing segment runs from (0, 2) down to (0, 0) and begins at distance 6, so 7 is
    // halfway along it.
    ExpectNear(square.PositionAt(7), {0, 1, 0});
    ExpectNear(square.DirectionAt(7), {0, -1, 0});
}

TEST(BezierPathTest, PathsOfFewPointsAnswerWithoutDividingByNothing) {
    // One point gives a length of 0, which leaves Loop and PingPong no period to fold by. The
    // answer is then the point itself with a zero direction, while a path without points throws.
    const BezierPath single({{{1, 2, 3}}});
    EXPECT_EQ(single.Length(), 0);
    EXPECT_EQ(single.PositionAt(5, PathEnd::PingPong), Vec3(1, 2, 3));
    EXPECT_EQ(single.DirectionAt(5, PathEnd::Loop), Vec3(0));
    EXPECT_THROW(BezierPath().PositionAt(0), std::out_of_range);
}

using BezierPathInObjectTest = EngineTest;

TEST_F(BezierPathInObjectTest, APathInAnObjectGoesWhereverItGoes) {
    SceneObject& module = SceneObject::Create("module");
    const BezierPath path = Corner(module);
    // Moved after the path was made, so the path has to follow its object. Distance 5 is (3, 2, 0)
    // locally, which a turn of 90 degrees takes to (-2, 3, 0) and the move to (-2, -7, 0).
    module.SetPosition({0, -10, 0});
    module.SetLocalAngle(90);
    ExpectNear(path.PositionAt(5), {-2, -7, 0});
    ExpectNear(path.DirectionAt(5), {-1, 0, 0});
    const Ref<SceneObject> gone = module;
    Destroy(gone);
    RunFrames();
    EXPECT_THROW(path.PositionAt(5), std::logic_error);
    // A reference to a destroyed object must not pass for the nullptr default, which means a path
    // in no object.
    EXPECT_THROW(Corner(gone).PositionAt(5), std::logic_error) << "made in an object that is already gone";
}

}  // namespace
}  // namespace rm
