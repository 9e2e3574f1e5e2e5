#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "platform/draw_types.h"

namespace rm {

/// Where a picture lies in the atlas. Page 0 always holds a white pixel at `AtlasRegion::White()`, so untextured
/// shapes batch with sprites.
struct AtlasRegion {
    int page = 0;
    Vec2 uvMin{0};
    Vec2 uvMax{0};
    Vec2Int pixels{0};  ///< The rasterised size.

    static AtlasRegion White();
    bool operator==(const AtlasRegion&) const = default;
};

Rgba8 ToRgba8(Color color);

/// A frame's triangles in drawing order. Whatever draws appends to it; a new batch begins only when the page, blend
/// or clip changes, so drawers keep related pictures on one page. Building it needs no device.
class DrawList {
public:
    void Clear();

    /// Clips what follows to `windowRect`, within any clip already pushed, until the matching `PopClip`.
    void PushClip(Rect windowRect);
    void PopClip();
    /// The clip in force, for skipping pictures that lie wholly outside it.
    std::optional<Rect> CurrentClip() const;

    /// Corners in window pixels, in the order upper left, upper right, lower right, lower left, showing the whole of
    /// `region`, or the part of it between the normalised `uvMin` and `uvMax` (0, 0 being its upper left).
    void AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Color color,
                 BlendMode blend = BlendMode::Normal);
    void AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Vec2 uvMin, Vec2 uvMax, Color color,
                 BlendMode blend = BlendMode::Normal);
    /// Indices count from the first of `vertices`; their uvs are already in page space.
    void AddTriangles(int page, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      BlendMode blend = BlendMode::Normal);

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    Batch& BatchFor(int page, BlendMode blend);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Rect> clips;
};

}  // namespace rm
