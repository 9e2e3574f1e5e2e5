/*
 * Collects vertices, indices and batches for one frame. Quads become two triangles and pass
 * through `AddTriangles`, which shifts their indices and extends the last batch or opens a new
 * one. The clip stack is read as geometry is added, so a clip must be pushed before what it should
 * cut.
 */
#include "engine/render/draw_list.h"

#include <stdexcept>

namespace rm {

AtlasRegion AtlasRegion::White() {
    // The texture atlas keeps a white square of 4 pixels, 2 in from the upper left of page 0; sampling its middle
    // never touches an edge, where the filter would blend in the transparent padding.
    constexpr float middle = 4.0f / 2048;
    // Both corners are the same point, so a quad samples that one spot whatever part of the region
    // it asks for.
    return {0, Vec2(middle), Vec2(middle), Vec2Int(1)};
}

Rgba8 ToRgba8(Color color) {
    // Clamping comes first, so a channel of 1.5 becomes 255 and does not wrap round in the byte.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    clips.clear();
}

void DrawList::PushClip(Rect windowRect) {
    if (!clips.empty()) windowRect = windowRect.Intersection(clips.back());
    // Rectangles that do not meet can leave max before min; raising it makes the clip empty
    // instead of negative in size.
    windowRect.max = glm::max(windowRect.min, windowRect.max);
    clips.push_back(windowRect);
}

void DrawList::PopClip() {
    if (clips.empty()) throw std::logic_error("DrawList::PopClip without a PushClip");
    clips.pop_back();
}

std::optional<Rect> DrawList::CurrentClip() const {
    if (clips.empty()) return std::nullopt;
    return clips.back();
}

void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Color color, BlendMode blend) {
    AddQuad(region, corners, Vec2(0), Vec2(1), color, blend);
}

void DrawList::AddQuad(const AtlasRegion& region, const std::array<Vec2, 4>& corners, Vec2 uvMin, Vec2 uvMax,
                       Color color, BlendMode blend) {
    // The part is given within the region: 0.5 in a region from 0.2 to 0.4 lands at 0.3 on the
    // page.
    const Vec2 from = region.uvMin + (region.uvMax - region.uvMin) * uvMin;
    const Vec2 to = region.uvMin + (region.uvMax - region.uvMin) * uvMax;
    const Rgba8 rgba = ToRgba8(color);
    const std::array<Vertex, 4> quad = {{
        {corners[0].x, corners[0].y, rgba, from.x, from.y},
        {corners[1].x, corners[1].y, rgba, to.x, from.y},
        {corners[2].x, corners[2].y, rgba, to.x, to.y},
        {corners[3].x, corners[3].y, rgba, from.x, to.y},
    }};
    static constexpr std::array<std::uint32_t, 6> twoTriangles = {0, 1, 2, 0, 2, 3};
    AddTriangles(region.page, quad, twoTriangles, blend);
}

void DrawList::AddTriangles(int page, std::span<const Vertex> added, std::span<const std::uint32_t> addedIndices,
                            BlendMode blend) {
    // Must come before the indices are appended, because a new batch records the current index
    // count as its start.
    Batch& batch = BatchFor(page, blend);
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), added.begin(), added.end());
    // After 8 vertices, a quad's 0, 1, 2, 0, 2, 3 become 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t index : addedIndices) indices.push_back(base + index);
    batch.indexCount += static_cast<int>(addedIndices.size());
}

Batch& DrawList::BatchFor(int page, BlendMode blend) {
    std::optional<PixelRect> clip;
    if (!clips.empty()) {
        const Rect& rect = clips.back();
        // Rounding outwards keeps partly covered pixels: 10.4 to 20.2 becomes 10 to 21, a width of
        // 11.
        const Vec2Int min(FloorToInt(rect.min.x), FloorToInt(rect.min.y));
        const Vec2Int max(CeilToInt(rect.max.x), CeilToInt(rect.max.y));
        clip = PixelRect{min.x, min.y, max.x - min.x, max.y - min.y};
    }
    // Only the last batch may grow; adding to an earlier match would change the drawing order.
    // Clips are compared after rounding, so those covering the same pixels can share a batch.
    if (batches.empty() || batches.back().page != page || batches.back().blend != blend ||
        batches.back().clip != clip) {
        batches.push_back({page, blend, clip, static_cast<int>(indices.size()), 0});
    }
    return batches.back();
}

}  // namespace rm
