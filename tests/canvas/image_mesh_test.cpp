/*
 * Checks the quads and triangle fans that ImageMesh builds for a picture that is whole, gridded,
 * sliced, partly filled or tiled. The tests build a mesh from a rectangle and read its corners, or
 * its index list where the triangles matter; nothing is drawn. A quad owns four corners in a row,
 * its minimum first and its maximum two further on, so quad n starts at corner 4n. Expectations
 * such as corners[6] rest on that layout, with slices and tiles running rightwards from the lower
 * left.
 */
#include "engine/canvas/image_mesh.h"
#include "support/engine_test.h"

namespace rm {
namespace {

using Edge = ImageMesh::Edge;

std::vector<Vec2> Positions(const ImageMesh& mesh) {
    std::vector<Vec2> positions;
    for (const auto& corner : mesh.corners) positions.push_back(corner.position);
    return positions;
}

/// The corners of every triangle, in order, rounded to hundredths so that trigonometry compares exactly.
std::vector<Vec2> Triangles(const ImageMesh& mesh) {
    std::vector<Vec2> corners;
    for (const std::uint32_t index : mesh.indices) {
        corners.push_back(glm::round(mesh.corners[index].position * 100.0f) / 100.0f);
    }
    return corners;
}

TEST(ImageMeshTest, AGridCutsALargePictureIntoPiecesThatMeetExactly) {
    const Rect rect{{-540, -1260}, {540, 1260}};
    const ImageMesh mesh = ImageMesh::Grid(rect, 512);
    // 1080 / 512 rounds up to 3 columns of 360, and 2520 / 512 to 5 rows of 504. That puts cuts at
    // x = -540 + 360 = -180 and y = -1260 + 4 x 504 = 756.
    ASSERT_EQ(mesh.corners.size(), 3u * 5 * 4);
    EXPECT_THAT(Positions(mesh), testing::IsSupersetOf({rect.min, rect.max, Vec2(-180, -1260), Vec2(540, 756)}));
    for (const auto& corner : mesh.corners) {
        // Each corner shows the point of the picture that lies under it, as one quad would.
        EXPECT_FLOAT_EQ(corner.uv.x, (corner.position.x - rect.min.x) / rect.Width());
        EXPECT_FLOAT_EQ(corner.uv.y, (corner.position.y - rect.min.y) / rect.Height());
    }
    EXPECT_EQ(ImageMesh::Grid({{0, 0}, {100, 50}}, 512).corners.size(), 4u) << "A small one stays whole";
}

TEST(ImageMeshTest, NineSliceKeepsTheCornersAndStretchesTheRest) {
    const Rect rect{{0, 0}, {300, 100}};
    // The insets read left, top, right, bottom, so the middle spans x from 10 to 300 - 20 = 280
    // and y from 15 to 100 - 5 = 95.
    const ImageMesh mesh = ImageMesh::Sliced(rect, {40, 40}, {10, 5, 20, 15}, true);
    ASSERT_EQ(mesh.corners.size(), 9u * 4);
    // The lower-left piece, then the one to its right.
    EXPECT_THAT(Positions(mesh), testing::IsSupersetOf({Vec2(0, 0), Vec2(10, 15), Vec2(280, 15), Vec2(300, 95)}));
    EXPECT_EQ(mesh.corners[2].position, Vec2(10, 15));
    EXPECT_EQ(mesh.corners[2].uv, Vec2(0.25f, 15.0f / 40));
    // The right border begins at 280 in the rectangle but at (40 - 20) / 40 = 0.5 in the sprite.
    EXPECT_EQ(mesh.corners[6].position, Vec2(280, 15));
    EXPECT_EQ(mesh.corners[6].uv, Vec2(0.5f, 15.0f / 40));

    EXPECT_EQ(ImageMesh::Sliced(rect, {40, 40}, {10, 5, 20, 15}, false).corners.size(), 8u * 4)
        << "A frame without its middle";
    // Borders of 10 + 20 have 15 units to share, so they are halved to 5 and 10. The middle column
    // has no width left but keeps its place in the list, which is why corner 6 is also at 5.
    const ImageMesh squeezed = ImageMesh::Sliced({{0, 0}, {15, 100}}, {40, 40}, {10, 0, 20, 0}, true);
    EXPECT_EQ(squeezed.corners[2].position.x, 5) << "Borders wider than the rectangle shrink together";
    EXPECT_EQ(squeezed.corners[6].position.x, 5);
}

TEST(ImageMeshTest, ALargeNineSliceIsCutSoThatNoPieceIsLarge) {
    // A panel as tall as the screen: its middle and long edges are cut like a grid, the corners stay whole.
    const Rect rect{{0, 0}, {1200, 1190}};
    const ImageMesh mesh = ImageMesh::Sliced(rect, {100, 100}, {40, 40, 40, 40}, true, 512);
    // Across and up: 40, 1120 (three parts), 40 and 40, 1110 (three parts), 40.
    EXPECT_EQ(mesh.corners.size(), 5u * 5 * 4);
    for (std::size_t quad = 0; quad < mesh.corners.size(); quad += 4) {
        const Vec2 size = mesh.corners[quad + 2].position - mesh.corners[quad].position;
        EXPECT_LE(std::max(size.x, size.y), 512) << quad / 4;
    }
    EXPECT_THAT(Positions(mesh), testing::IsSupersetOf({rect.min, rect.max, Vec2(40, 40), Vec2(1160, 1150)}));
}

TEST(ImageMeshTest, SlicedSpritePointsInvertTheSlices) {
    const Rect rect{{0, 0}, {300, 100}};
    const Insets border{10, 5, 20, 15};
    EXPECT_EQ(ImageMesh::SlicedSpritePoint(rect, {40, 40}, border, {5, 97.5f}), Vec2(0.125f, 1 - 2.5f / 40));
    // x = 145 is halfway from 10 to 280, so it lands halfway through the sprite's own middle, 10
    // to 20: 15 / 40 = 0.375.
    EXPECT_EQ(ImageMesh::SlicedSpritePoint(rect, {40, 40}, border, {145, 50})->x, 0.375f) << "Middle of the middle";
    EXPECT_FALSE(ImageMesh::SlicedSpritePoint(rect, {40, 40}, border, {301, 50}));
}

TEST(ImageMeshTest, LinearFillsShowTheirShareFromEitherEnd) {
    const Rect rect{{0, 0}, {200, 100}};
    struct Case {
        int axis;
        bool fromEnd;
        Rect position;
        Rect uv;
    };
    for (const Case& c : {Case{0, false, {{0, 0}, {50, 100}}, {{0, 0}, {0.25f, 1}}},
                          Case{0, true, {{150, 0}, {200, 100}}, {{0.75f, 0}, {1, 1}}},
                          Case{1, false, {{0, 0}, {200, 25}}, {{0, 0}, {1, 0.25f}}},
                          Case{1, true, {{0, 75}, {200, 100}}, {{0, 0.75f}, {1, 1}}}}) {
        // Position and uv are cut by the same share, so the picture is cropped and not squashed.
        const ImageMesh mesh = ImageMesh::LinearFill(rect, c.axis, c.fromEnd, 0.25f);
        ASSERT_EQ(mesh.corners.size(), 4u);
        EXPECT_EQ(mesh.corners[0].position, c.position.min);
        EXPECT_EQ(mesh.corners[2].position, c.position.max);
        EXPECT_EQ(mesh.corners[0].uv, c.uv.min);
        EXPECT_EQ(mesh.corners[2].uv, c.uv.max);
    }
    EXPECT_TRUE(ImageMesh::LinearFill(rect, 0, false, -1).indices.empty());
    EXPECT_EQ(ImageMesh::LinearFill(rect, 0, false, 7).corners[2].position, rect.max) << "Clamped";
}

TEST(ImageMeshTest, RadialFillsSweepFromTheirEdgeThroughTheCornersTheyPass) {
    const Rect rect{{-100, -50}, {100, 50}};
    EXPECT_THAT(Triangles(ImageMesh::RadialFill(rect, Edge::Top, true, 0.25f)),
                testing::ElementsAre(Vec2(0), Vec2(0, 50), Vec2(100, 50), Vec2(0), Vec2(100, 50), Vec2(100, 0)))
        << "A quarter clockwise from the top reaches the right edge through the upper right corner";
    // The sweep is measured as if the rectangle were square: an eighth of a turn reaches the
    // corner (100, 50), where a true 45 degrees would meet the top edge at (50, 50).
    EXPECT_THAT(Triangles(ImageMesh::RadialFill(rect, Edge::Right, false, 0.125f)),
                testing::ElementsAre(Vec2(0), Vec2(100, 0), Vec2(100, 50)))
        << "An eighth anticlockwise from the right ends on the corner";
    const ImageMesh whole = ImageMesh::RadialFill(rect, Edge::Bottom, true, 1);
    EXPECT_EQ(whole.indices.size(), 5u * 3) << "Start, four corners, and back to the start";
    EXPECT_EQ(glm::round(whole.corners.back().position), Vec2(0, -50));
    EXPECT_TRUE(ImageMesh::RadialFill(rect, Edge::Bottom, true, 0).indices.empty());
}

TEST(ImageMeshTest, TilesFollowTheirOffsetAndAreCutAtTheEdges) {
    // Tiles start at x = 10 - 40 = -30, then 10 and 50. The first shows its last 10 units, from u
    // = 30 / 40, and the third its first 20, up to u = 20 / 40.
    const ImageMesh mesh = ImageMesh::Tiled({{0, 0}, {70, 40}}, {40, 40}, {10, 0});
    ASSERT_EQ(mesh.corners.size(), 4u * 3) << "Cut, whole, cut";
    EXPECT_EQ(mesh.corners[0].position, Vec2(0, 0));
    EXPECT_EQ(mesh.corners[0].uv, Vec2(0.75f, 0)) << "The first tile starts 30 units before the rectangle";
    EXPECT_EQ(mesh.corners[4].position, Vec2(10, 0));
    EXPECT_EQ(mesh.corners[10].position, Vec2(70, 40));
    EXPECT_EQ(mesh.corners[10].uv, Vec2(0.5f, 1));

    EXPECT_EQ(ImageMesh::Tiled({{0, 0}, {1000, 1000}}, {1, 1}, {0, 0}).corners.size(), 4u)
        << "A flood of tiles stretches one instead";
}

}  // namespace
}  // namespace rm
