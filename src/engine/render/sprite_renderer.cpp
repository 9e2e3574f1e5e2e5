#include "engine/render/sprite_renderer.h"

#include <cmath>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/world_quad.h"
#include "engine/time/time.h"

namespace rm {
namespace {

/// One stretch of a tiled axis: where it lies across the sprite, and which part of the picture it shows.
struct Span {
    float from, to;
    float pictureFrom, pictureTo;
};

/// Cuts `repeats` pictures, scrolled by `offset`, into stretches that each show part of one picture.
std::vector<Span> TileAxis(float offset, float repeats) {
    if (repeats <= 0) return {};
    std::vector<Span> spans;
    const float start = offset - std::floor(offset);
    const float end = start + repeats;
    for (float at = start; at < end;) {
        const float whole = std::floor(at);
        const float next = std::min(whole + 1, end);
        spans.push_back({(at - start) / repeats, (next - start) / repeats, at - whole, next - whole});
        at = next;
    }
    return spans;
}

/// Pixels of slack around the view when skipping whole pictures: far more than rounding could move an edge.
constexpr float cullMargin = 1;

/// The rectangle around `local` as `matrix` places it in the plane.
Rect PlacedBounds(const Mat4& matrix, const Rect& local) {
    const auto place = [&](float x, float y) { return Vec2(matrix * glm::vec4(x, y, 0, 1)); };
    const std::array<Vec2, 4> corners = {place(local.min.x, local.min.y), place(local.max.x, local.min.y),
                                         place(local.min.x, local.max.y), place(local.max.x, local.max.y)};
    return BoundsOf(corners);
}

}  // namespace

SortKey SpriteRenderer::Key() const {
    return {sortingLayer, sortingOrder, -Object().Position().z};
}

void SpriteRenderer::BeforeDrawing() {
    if (!sortingGroup || !sortingGroup->IsActiveAndEnabled()) return;
    // A group draws only the parts below it.
    for (const SceneObject* above = &Object(); above; above = above->Parent().Get()) {
        if (above == &sortingGroup->Object()) {
            sortingGroup->Gather(*this);
            return;
        }
    }
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sortingGroup || !sortingGroup->IsActiveAndEnabled()) DrawSprite(list);
}

float SpriteRenderer::FloatProperty(std::string_view name, float fallback) const {
    if (auto own = properties.GetFloat(name)) return *own;
    if (sharedMaterial) {
        if (auto shared = sharedMaterial->GetFloat(name)) return *shared;
    }
    return fallback;
}

Color SpriteRenderer::ColorProperty(std::string_view name, Color fallback) const {
    if (auto own = properties.GetColor(name)) return *own;
    if (sharedMaterial) {
        if (auto shared = sharedMaterial->GetColor(name)) return *shared;
    }
    return fallback;
}

Vec2 SpriteRenderer::VectorProperty(std::string_view name, Vec2 fallback) const {
    if (auto own = properties.GetVector(name)) return Vec2(*own);
    if (sharedMaterial) {
        if (auto shared = sharedMaterial->GetVector(name)) return Vec2(*shared);
    }
    return fallback;
}

float SpriteRenderer::RasterFactor(const Camera& camera) const {
    const Vec3 scale = glm::abs(Object().WorldScale());
    return camera.PixelsPerWorldUnit() * std::max(scale.x, scale.y) / pixelsPerUnit / Screen::PixelsPerUnit();
}

bool SpriteRenderer::IsPlainPicture() const {
    return VectorProperty(Material::tiling, Vec2(1)) == Vec2(1) && VectorProperty(Material::offset, Vec2(0)) == Vec2(0);
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    const Vec2 size = sprite->Size() / pixelsPerUnit;
    const Rect local{-size * sprite->Pivot(), size * (1.0f - sprite->Pivot())};
    return PlacedBounds(Object().WorldMatrix(), local);
}

std::optional<Rect> SpriteRenderer::VisibleBounds() const {
    if (!sprite) return std::nullopt;
    return WorldBounds();
}

void SpriteRenderer::DrawSprite(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    if (!sprite || !camera) return;

    const Mat4 toWindow = camera->WorldToWindowMatrix() * Object().WorldMatrix();

    // The picture's rectangle about the pivot, in the object's own units; a flip mirrors it about the pivot.
    const Vec2 size = sprite->Size() / pixelsPerUnit;
    Vec2 pivot = sprite->Pivot();
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    const Rect local{-size * pivot, size * (1.0f - pivot)};
    const Rect visible = ViewportRect();
    // Every part drawn lies within the whole picture, so a picture wholly out of view needs no more work. The margin
    // leaves the exact decision at the edges to the parts themselves.
    if (!PlacedBounds(toWindow, local).Overlaps({visible.min - cullMargin, visible.max + cullMargin})) return;

    Color tint = color * ColorProperty(Material::mainColor, Color::White());
    tint.a *= FloatProperty(Material::fade, 1);
    if (tint.a <= 0) return;

    const float factor = RasterFactor(*camera);

    const float sinceHit = Time::Now() - FloatProperty(Material::hitTime, -1e9f);
    const float hitFlash = sinceHit >= 0 ? 1 - sinceHit / Material::hitFlashSeconds : 0;
    const float flash = Clamp01(std::max(FloatProperty(Material::flashAmount, 0), hitFlash));
    const Color override = ColorProperty(Material::overrideColor, Color::Clear());

    const Vec2 tiling = VectorProperty(Material::tiling, Vec2(1));
    const Vec2 offset = VectorProperty(Material::offset, Vec2(0));
    // Draws the part of the picture between the normalised `from` and `to` (y up) from `uv` of `region`.
    const auto drawPart = [&](const AtlasRegion& region, Vec2 from, Vec2 to, Rect uv, Color partColor,
                              bool wholePixels = false) {
        if (flipX) std::tie(from.x, to.x, uv.min.x, uv.max.x) = std::tuple(1 - to.x, 1 - from.x, uv.max.x, uv.min.x);
        if (flipY) std::tie(from.y, to.y, uv.min.y, uv.max.y) = std::tuple(1 - to.y, 1 - from.y, uv.max.y, uv.min.y);
        const Rect piece{local.min + size * from, local.min + size * to};
        AddWorldQuad(list, toWindow, visible, region, piece, uv.min, uv.max, partColor, blend, wholePixels);
    };
    const auto drawLayer = [&](const AtlasRegion& region, Color layerColor) {
        for (const Span& x : TileAxis(offset.x, tiling.x)) {
            for (const Span& y : TileAxis(offset.y, tiling.y)) {
                // The picture's v runs down from its top; the tiles' run up.
                const Rect uv{{x.pictureFrom, 1 - y.pictureTo}, {x.pictureTo, 1 - y.pictureFrom}};
                drawPart(region, {x.from, y.from}, {x.to, y.to}, uv, layerColor);
            }
        }
    };
    if (tiling == Vec2(1) && offset == Vec2(0)) {
        // A plain picture is drawn at full sharpness, however large; one in pieces lays them on whole pixels, so that
        // they meet without a seam. Half a pixel is nothing to a picture larger than a page.
        const std::span<const Sprite::Tile> tiles = sprite->Tiles(factor);
        for (const Sprite::Tile& tile : tiles) {
            drawPart(tile.region, tile.part.min, tile.part.max, {Vec2(0), Vec2(1)}, tint, tiles.size() > 1);
        }
    } else {
        drawLayer(sprite->Region(factor), tint);
    }
    if (override.a > 0) drawLayer(sprite->Silhouette(factor), override.WithAlpha(override.a * tint.a));
    if (flash > 0) {
        const Color flashTint = ColorProperty(Material::flashColor, Color::White());
        drawLayer(sprite->Silhouette(factor), flashTint.WithAlpha(flashTint.a * flash * tint.a));
    }
}

}  // namespace rm
