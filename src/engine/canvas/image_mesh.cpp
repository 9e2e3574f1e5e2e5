/*
 * Turns a rectangle into triangles whose corners carry both a place and a point on the sprite. The
 * builders start from an empty mesh and append to it through `AddQuad`, `AddQuads` and `AddFan`,
 * which number their indices from the corners already there, so pieces can follow one another in
 * one list. `Sliced` and `SlicedSpritePoint` take their cuts from the same `SliceAxis`, which
 * keeps what is drawn and what a lookup finds in step.
 */
#include "engine/canvas/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace rm {
namespace {

// A tiny sprite tiled across a big rectangle would make a flood of triangles; past this many it stretches instead.
constexpr float mostTiles = 4096;

/// One axis of a nine-slice: the four edges across the rectangle and across the sprite.
struct Slices {
    // Entry i of both arrays is the same cut, so band i runs from entry i to entry i + 1 in each.
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

// From 0 to 100 with borders 20 and 30 of a sprite 200 long, the cuts are 0, 20, 70, 100 and their
// uv 0, 0.1, 0.85, 1. In a length of 25 the squeeze is 0.5, so both inner cuts meet at 10 and the
// middle band has no width; the uv stay as they were.
Slices SliceAxis(float min, float max, float startBorder, float endBorder, float spriteLength) {
    const float length = max - min;
    const float borders = startBorder + endBorder;
    const float squeeze = borders > length && borders > 0 ? length / borders : 1.0f;
    // A sprite without length has no border shares to divide out, so the middle band takes the
    // whole uv range.
    const float first = spriteLength > 0 ? startBorder / spriteLength : 0;
    const float last = spriteLength > 0 ? 1 - endBorder / spriteLength : 1;
    return {{min, min + startBorder * squeeze, max - endBorder * squeeze, max}, {0, first, last, 1}};
}

// Takes the first band that ends at or after the position and maps linearly within it. With cuts
// 0, 20, 70, 100 and uv 0, 0.1, 0.85, 1, position 45 is halfway through the middle band and gives
// 0.475.
std::optional<float> SpriteCoordinate(const Slices& slices, float position) {
    if (position < slices.position[0] || position > slices.position[3]) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        if (position <= slices.position[i + 1]) {
            const float t = InverseLerp(slices.position[i], slices.position[i + 1], position);
            return LerpUnclamped(slices.uv[i], slices.uv[i + 1], t);
        }
    }
    return slices.uv[3];
}

// `fmod` keeps the sign of the value, so -30 by 100 gives -30, which is lifted to 70. The divisor
// must be positive.
float PositiveModulo(float value, float divisor) {
    const float rest = std::fmod(value, divisor);
    return rest < 0 ? rest + divisor : rest;
}

// Angles run counter-clockwise from the right, with y up.
float StartDegrees(ImageMesh::Edge start) {
    switch (start) {
        case ImageMesh::Edge::Bottom: return -90;
        case ImageMesh::Edge::Right: return 0;
        case ImageMesh::Edge::Top: return 90;
        case ImageMesh::Edge::Left: return 180;
    }
    return 0;
}

/// Where a ray from the middle of the square from (-1, -1) to (1, 1) leaves it.
Vec2 SquareEdgeAt(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction(std::cos(radians), std::sin(radians));
    // Dividing by the larger component puts that one at 1 or -1: 45 degrees gives the corner (1,
    // 1). The larger component of a unit vector is at least about 0.7, so the divisor is not zero.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

ImageMesh ImageMesh::Simple(const Rect& rect) {
    ImageMesh mesh;
    mesh.AddQuad(rect, {Vec2(0), Vec2(1)});
    return mesh;
}

ImageMesh ImageMesh::Grid(const Rect& rect, float largestPiece) {
    ImageMesh mesh;
    mesh.AddQuads(rect, {Vec2(0), Vec2(1)}, largestPiece);
    return mesh;
}

ImageMesh ImageMesh::Sliced(const Rect& rect, Vec2 spriteSize, const Insets& border, bool fillCenter,
                            float largestPiece) {
    const Slices across = SliceAxis(rect.min.x, rect.max.x, border.left, border.right, spriteSize.x);
    const Slices up = SliceAxis(rect.min.y, rect.max.y, border.bottom, border.top, spriteSize.y);
    ImageMesh mesh;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Without the centre eight pieces remain. Bands of no width still add their quads,
            // which cover no area.
            if (row == 1 && column == 1 && !fillCenter) continue;
            mesh.AddQuads(
                {{across.position[column], up.position[row]}, {across.position[column + 1], up.position[row + 1]}},
                {{across.uv[column], up.uv[row]}, {across.uv[column + 1], up.uv[row + 1]}}, largestPiece);
        }
    }
    return mesh;
}

ImageMesh ImageMesh::Tiled(const Rect& rect, Vec2 tile, Vec2 offset) {
    // The size tests come first and so guard the divisions. The added 1 allows for tiles cut at
    // the edges: a width of 100 with tiles of 40 counts as 3.5.
    if (tile.x <= 0 || tile.y <= 0 || (rect.Width() / tile.x + 1) * (rect.Height() / tile.y + 1) > mostTiles) {
        return Simple(rect);
    }
    // Steps back from the lower-left corner to the nearest grid line. With the corner at 0, offset
    // 10 and tiles of 40, the modulo is 30 and the first tile starts at -30, so the next one
    // starts at the offset.
    const Vec2 start(rect.min.x - PositiveModulo(rect.min.x - offset.x, tile.x),
                     rect.min.y - PositiveModulo(rect.min.y - offset.y, tile.y));
    ImageMesh mesh;
    for (float y = start.y; y < rect.max.y; y += tile.y) {
        for (float x = start.x; x < rect.max.x; x += tile.x) {
            const Rect whole{{x, y}, Vec2(x, y) + tile};
            const Rect shown = whole.Intersection(rect);
            if (shown.Width() <= 0 || shown.Height() <= 0) continue;
            // A cut tile shows the matching part of the sprite: one from -30 to 10, cut at 0,
            // starts at uv 0.75.
            mesh.AddQuad(shown, {(shown.min - whole.min) / tile, (shown.max - whole.min) / tile});
        }
    }
    return mesh;
}

// Cuts the place and the uv by the same share, so the picture is uncovered, not squashed. A
// quarter from the far end of 0 to 200 covers 150 to 200 and uv 0.75 to 1.
ImageMesh ImageMesh::LinearFill(const Rect& rect, int axis, bool fromEnd, float amount) {
    amount = Clamp01(amount);
    ImageMesh mesh;
    if (amount <= 0) return mesh;
    Rect position = rect;
    Rect uv{Vec2(0), Vec2(1)};
    const float length = rect.max[axis] - rect.min[axis];
    if (fromEnd) {
        position.min[axis] = rect.max[axis] - length * amount;
        uv.min[axis] = 1 - amount;
    } else {
        position.max[axis] = rect.min[axis] + length * amount;
        uv.max[axis] = amount;
    }
    mesh.AddQuad(position, uv);
    return mesh;
}

ImageMesh ImageMesh::RadialFill(const Rect& rect, Edge start, bool clockwise, float amount) {
    amount = Clamp01(amount);
    ImageMesh mesh;
    if (amount <= 0) return mesh;
    const Vec2 center = rect.Center();
    const Vec2 half = rect.Size() / 2.0f;
    const float from = StartDegrees(start);
    const float sweep = 360 * amount;
    const float turn = clockwise ? -1.0f : 1.0f;

    // The outline runs along the edge from the start, through every corner that the sweep passes.
    std::vector<Corner> outline;
    // The outline is worked out on a square and then stretched to the rectangle, so the same
    // square point gives both place and uv, and the sweep meets the corners at 45 degrees whatever
    // the aspect.
    const auto add = [&](float degreesFromStart) {
        const Vec2 square = SquareEdgeAt(from + turn * degreesFromStart);
        outline.push_back({center + square * half, (square + 1.0f) / 2.0f});
    };
    std::vector<float> passed;
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // How far into the sweep this corner comes. Clockwise from the top (90), the corner at 45
        // comes after 45 degrees and the one at 135 after 315.
        const float fromStart = PositiveModulo(turn * (corner - from), 360);
        // A corner exactly at the end of the sweep is left out, because `add(sweep)` places it.
        if (fromStart > 0 && fromStart < sweep) passed.push_back(fromStart);
    }
    // The corners were visited by absolute angle, but the fan needs them in sweep order.
    std::ranges::sort(passed);
    add(0);
    for (const float corner : passed) add(corner);
    add(sweep);
    mesh.AddFan({center, Vec2(0.5f)}, outline);
    return mesh;
}

// Knows nothing of `fillCenter`, so a point in the middle gets a sprite point even where `Sliced`
// left that piece out.
std::optional<Vec2> ImageMesh::SlicedSpritePoint(const Rect& rect, Vec2 spriteSize, const Insets& border, Vec2 local) {
    const auto x =
        SpriteCoordinate(SliceAxis(rect.min.x, rect.max.x, border.left, border.right, spriteSize.x), local.x);
    const auto y =
        SpriteCoordinate(SliceAxis(rect.min.y, rect.max.y, border.bottom, border.top, spriteSize.y), local.y);
    if (!x || !y) return std::nullopt;
    return Vec2(*x, *y);
}

void ImageMesh::AddQuads(const Rect& position, const Rect& uv, float largestPiece) {
    const Vec2 size = position.Size();
    // An infinite `largestPiece` gives 0 here, raised to one piece; a length of 250 with pieces of
    // at most 100 gives three. `largestPiece` must be above zero.
    const int columns = std::max(1, static_cast<int>(std::ceil(size.x / largestPiece)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.y / largestPiece)));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Shares come from the whole-number index, not from a running sum, so neighbouring
            // pieces compute the same edge and leave no seam.
            const Vec2 from{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            const Vec2 to{static_cast<float>(column + 1) / columns, static_cast<float>(row + 1) / rows};
            AddQuad({position.min + size * from, position.min + size * to},
                    {uv.min + uv.Size() * from, uv.min + uv.Size() * to});
        }
    }
}

void ImageMesh::AddQuad(const Rect& position, const Rect& uv) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    corners.push_back({position.min, uv.min});
    corners.push_back({{position.min.x, position.max.y}, {uv.min.x, uv.max.y}});
    corners.push_back({position.max, uv.max});
    corners.push_back({{position.max.x, position.min.y}, {uv.max.x, uv.min.y}});
    // Corners go lower left, upper left, upper right, lower right, so both triangles wind
    // clockwise with y up when the rectangle is not inverted.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void ImageMesh::AddFan(const Corner& center, const std::vector<Corner>& outline) {
    const auto hub = static_cast<std::uint32_t>(corners.size());
    corners.push_back(center);
    corners.insert(corners.end(), outline.begin(), outline.end());
    // The hub sits just before the outline, so `hub + 1` is its first corner. An outline of n
    // corners gives n - 1 triangles and does not close by itself; a full radial sweep closes
    // because it repeats its starting point.
    for (std::uint32_t i = 1; i < outline.size(); ++i) indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
}

}  // namespace rm
