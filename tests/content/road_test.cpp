/*
 * Checks the road's movement by reading the heights of its children after each frame. One test
 * drives every theme through exactly one strip length in uneven frames, asserting that pieces stay
 * within the strip, that the ground has no holes and that everything ends where it started. The
 * other checks that a road given no speed does not move.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// Half the height of the tallest view the road must fill: a 9:21 screen, 10 world units across.
constexpr float tallestHalfView = 10 * 21.0f / 9 / 2;
// A ground picture is taken to reach this far above and below its centre, 10.8 units in all; the
// gap check depends on it matching the real sprites.
constexpr float groundHalf = 5.4f;

using RoadTest = EngineTest;

// Listed in child order, so two readings of the same road can be compared entry by entry.
std::vector<float> Heights(const SceneObject& road) {
    std::vector<float> heights;
    for (int i = 0; i < road.ChildCount(); ++i) heights.push_back(road.Child(i).LocalPosition().y);
    return heights;
}

/// Whether the ground pictures leave no gap across the tallest view.
bool GroundFillsTheView(const SceneObject& road) {
    std::vector<float> grounds;
    for (int i = 0; i < road.ChildCount(); ++i) {
        if (road.Child(i).name.starts_with("ground")) grounds.push_back(road.Child(i).LocalPosition().y);
    }
    std::ranges::sort(grounds);
    // Sweeps upwards from the bottom edge, about -11.67, with everything below `covered` known to
    // be filled. A ground at -10.8 spans -16.2 to -5.4, so the next must begin no higher than
    // -5.4, give or take a thousandth for rounding.
    float covered = -tallestHalfView;
    for (const float y : grounds) {
        if (y - groundHalf > covered + 1e-3f) return false;
        covered = std::max(covered, y + groundHalf);
    }
    return covered >= tallestHalfView;
}

TEST_F(RoadTest, EveryThemeScrollsAFullStripRoundWithoutAGapAndComesBackWhereItBegan) {
    for (const RoadTheme theme : {RoadTheme::Moor, RoadTheme::Bog, RoadTheme::Graveyard, RoadTheme::Snow}) {
        SceneObject& road = SceneObject::Create("road");
        RoadScroll& scroll = BuildRoad(Builder(road), theme);
        const std::vector<float> start = Heights(road);
        scroll.speed = 7;
        // Uneven frames, a long one among them, adding up to one whole strip.
        const std::array<double, 3> frames{1.0 / 60, 1.0 / 30, 0.25};
        double travelled = 0;
        // The small margin ends the loop when rounding leaves the sum a hair short of the full
        // length.
        for (int i = 0; travelled < scroll.length - 1e-6; ++i) {
            // The last step is cut to the distance left, so the road stops after exactly one
            // strip. Uncut, a quarter-second frame at speed 7 could overshoot by up to 1.75 units
            // and spoil the comparison with the start.
            const double seconds = std::min(frames[i % frames.size()], (scroll.length - travelled) / scroll.speed);
            RunFrames(1, seconds);
            travelled += seconds * scroll.speed;
            for (const float y : Heights(road)) {
                // The range is half open: a piece that reaches one end must already have wrapped
                // to the other, so no height stands for two places.
                ASSERT_GE(y, -scroll.length / 2);
                ASSERT_LT(y, scroll.length / 2);
            }
            ASSERT_TRUE(GroundFillsTheView(road)) << "after " << travelled;
        }
        const std::vector<float> end = Heights(road);
        // Many float additions and a wrap lie between the readings, so a hundredth of a unit is
        // allowed.
        for (std::size_t i = 0; i < start.size(); ++i) EXPECT_NEAR(end[i], start[i], 1e-2f) << road.Child(i).name;
        Destroy(&road);
        RunFrames();
    }
}

TEST_F(RoadTest, AStillRoadStaysPut) {
    SceneObject& road = SceneObject::Create("road");
    BuildRoad(Builder(road), RoadTheme::Moor);
    const std::vector<float> start = Heights(road);
    RunFor(1);
    // Exact equality is meant here: a road at rest must not even gather rounding errors.
    EXPECT_EQ(Heights(road), start);
    Destroy(&road);
    RunFrames();
}

}  // namespace
}  // namespace rm
