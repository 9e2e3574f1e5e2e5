/*
 * Populate builds a mesh in the object's local space, moves it to window pixels, drops it if it
 * cannot be seen, and hands it to the draw list with atlas coordinates and the tinted colour.
 * BuildMesh picks the mesh by kind and, for filled pictures, by fill method. Hit testing goes the
 * other way, from a local point to a point on the sprite, and shares ShownRect with the drawing so
 * that both agree on where the picture lies.
 */
#include "engine/canvas/image.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/world_quad.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

/// The longest side, in canvas units, of one piece of a plain picture. The software renderer that tests and
/// screenshots draw with goes wrong on textured triangles much larger than this.
constexpr float largestPiece = 512;

}  // namespace

void Image::Populate(DrawList& list, float alpha) {
    const ImageMesh mesh = BuildMesh();
    if (mesh.indices.empty()) return;
    std::vector<Vec2> placed;
    placed.reserve(mesh.corners.size());
    // Placed before the visibility test, which compares bounds in window pixels, and used again
    // for the vertices.
    for (const ImageMesh::Corner& corner : mesh.corners) placed.push_back(ToWindow(corner.position));
    // A picture wholly outside what the window shows, such as a menu page beside the one in view, is neither drawn
    // nor rasterised until it comes into view.
    Rect visible = ViewportRect();
    // Inside a mask only the part of the viewport within the current clip counts as visible.
    if (const std::optional<Rect> clip = list.CurrentClip()) visible = visible.Intersection(*clip);
    if (!BoundsOf(placed).Overlaps(visible)) return;
    const AtlasRegion region = sprite ? sprite->Region() : AtlasRegion::White();
    const Rgba8 rgba = ToRgba8(color.WithAlpha(color.a * alpha));
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.corners.size());
    for (std::size_t i = 0; i < mesh.corners.size(); ++i) {
        // Corner coordinates run from 0 to 1 with y up, so y is turned over before being fitted
        // into the sprite's part of the page: a corner at y 0 takes uvMax.y.
        const Vec2 uvCorner = mesh.corners[i].uv;
        // The atlas counts from the upper left.
        const Vec2 uv = region.uvMin + (region.uvMax - region.uvMin) * Vec2(uvCorner.x, 1 - uvCorner.y);
        vertices.push_back({placed[i].x, placed[i].y, rgba, uv.x, uv.y});
    }
    list.AddTriangles(region.page, vertices, mesh.indices);
}

ImageMesh Image::BuildMesh() const {
    const Rect rect = Object().Layout().LocalRect();
    switch (kind) {
        case Kind::Simple: return ImageMesh::Grid(ShownRect(), largestPiece);
        case Kind::Sliced: return ImageMesh::Sliced(rect, SpriteSize(), Border(), fillCenter, largestPiece);
        case Kind::Tiled: return ImageMesh::Tiled(rect, SpriteSize(), tileOffset);
        // Filled pictures leave this switch and are sorted out by fill method below.
        case Kind::Filled: break;
    }
    switch (fillMethod) {
        case FillMethod::Horizontal:
            return ImageMesh::LinearFill(ShownRect(), 0, fillOrigin == FillOrigin::Right, fillAmount);
        case FillMethod::Vertical:
            return ImageMesh::LinearFill(ShownRect(), 1, fillOrigin == FillOrigin::Top, fillAmount);
        case FillMethod::Radial: return ImageMesh::RadialFill(ShownRect(), fillOrigin, fillClockwise, fillAmount);
    }
    return {};
}

// With preserveAspect, the largest rectangle of the sprite's shape that fits, with the spare room
// shared out by the pivot. A 200 by 100 sprite in a 300 by 300 rectangle scales by min(1.5, 3) to
// 300 by 150, and a pivot of 0.5 leaves 75 below and above. A sprite without a positive size falls
// back to the full rectangle, which avoids dividing by zero.
Rect Image::ShownRect() const {
    const RectLayout& layout = Object().Layout();
    const Rect rect = layout.LocalRect();
    const Vec2 spriteSize = SpriteSize();
    if (!preserveAspect || !sprite || spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
    const Vec2 shown = spriteSize * std::min(rect.Width() / spriteSize.x, rect.Height() / spriteSize.y);
    const Vec2 min = rect.min + (rect.Size() - shown) * layout.Pivot();
    return {min, min + shown};
}

Vec2 Image::SpriteSize() const {
    return sprite ? sprite->Size() : Object().Layout().Size();
}

Insets Image::Border() const {
    return sprite ? sprite->Border() : Insets{};
}

bool Image::HitsLocalPoint(Vec2 local) const {
    // At zero or less the whole rectangle counts, and the sprite's pixels are not read.
    if (alphaHitThreshold <= 0) return true;
    const std::optional<Vec2> point = SpritePointAt(local);
    if (!point) return false;
    if (!sprite) return alphaHitThreshold <= 1;  // The plain rectangle is opaque.
    // Alpha bytes are scaled to 0 to 1 first: 128 becomes about 0.502 and passes a threshold of
    // 0.5.
    return static_cast<float>(sprite->AlphaAt(*point)) / 255 >= alphaHitThreshold;
}

std::optional<Vec2> Image::SpritePointAt(Vec2 local) const {
    const Rect rect = Object().Layout().LocalRect();
    if (kind == Kind::Sliced) return ImageMesh::SlicedSpritePoint(rect, SpriteSize(), Border(), local);
    if (kind == Kind::Tiled) {
        const Vec2 tile = SpriteSize();
        if (tile.x <= 0 || tile.y <= 0) return std::nullopt;
        // glm::mod takes the sign of the divisor, so points left of or below the offset wrap
        // correctly too: -30 with a tile of 100 gives 70, or 0.7 of the tile.
        return glm::mod(local - tileOffset, tile) / tile;
    }
    const Rect shown = ShownRect();
    // The margins that preserveAspect leaves empty give no point, so HitsLocalPoint counts them as
    // misses when a threshold is set.
    if (!shown.Contains(local) || shown.Width() <= 0 || shown.Height() <= 0) return std::nullopt;
    return (local - shown.min) / shown.Size();
}

}  // namespace rm
