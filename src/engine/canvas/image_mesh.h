#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace rm {

/// The triangles of an image in its object's local space, each corner with its point on the sprite, normalised from
/// (0, 0) at the sprite's lower left. The builders are plain geometry, apart from any sprite or window.
class ImageMesh {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    enum class Edge { Bottom, Right, Top, Left };

    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;

    static ImageMesh Simple(const Rect& rect);
    /// The same picture cut into a grid of equal pieces, none longer than `largestPiece` on a side, so that no
    /// triangle is large.
    static ImageMesh Grid(const Rect& rect, float largestPiece);
    /// Nine pieces: corners keep the border's size, edges stretch one way, the middle both. Borders wider than the
    /// rectangle shrink together. Each piece is cut further, as `Grid` cuts, into parts no longer than `largestPiece`.
    static ImageMesh Sliced(const Rect& rect, Vec2 spriteSize, const Insets& border, bool fillCenter,
                            float largestPiece = std::numeric_limits<float>::infinity());
    /// Whole tiles of `tile` units from a grid shifted by `offset`, cut at the rectangle's edges.
    static ImageMesh Tiled(const Rect& rect, Vec2 tile, Vec2 offset);
    /// The first `amount` of the rectangle along x (axis 0) or y (axis 1), from the far edge when `fromEnd`.
    static ImageMesh LinearFill(const Rect& rect, int axis, bool fromEnd, float amount);
    /// A sweep of `amount` turns around the middle, from the middle of the `start` edge.
    static ImageMesh RadialFill(const Rect& rect, Edge start, bool clockwise, float amount);

    /// Inverts `Sliced`: where a local point falls on the sprite; empty outside the rectangle.
    static std::optional<Vec2> SlicedSpritePoint(const Rect& rect, Vec2 spriteSize, const Insets& border, Vec2 local);

    void AddQuad(const Rect& position, const Rect& uv);
    /// `AddQuad` in a grid of equal parts, none longer than `largestPiece` on a side.
    void AddQuads(const Rect& position, const Rect& uv, float largestPiece);
    /// Triangles from `center` to each consecutive pair of the outline's corners.
    void AddFan(const Corner& center, const std::vector<Corner>& outline);
};

}  // namespace rm
