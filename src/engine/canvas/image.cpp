#include "engine/canvas/image.h"

#include <array>
#include <numbers>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_atlas.h"
#include "engine/scene/rect_layout.h"

namespace rm {
namespace {

// A tiny sprite tiled across a big rectangle would make a flood of triangles; past this many it stretches instead.
constexpr int mostTiles = 4096;

/// One axis of a nine-slice: the four edges across the rectangle and across the sprite.
struct Slices {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

Slices SliceAxis(float min, float max, float startBorder, float endBorder, float spriteLength) {
    const float length = max - min;
    // Borders wider than the rectangle shrink together, so that the two ends meet rather than cross.
    const float squeeze = startBorder + endBorder > length && startBorder + endBorder > 0
                              ? length / (startBorder + endBorder)
                              : 1.0f;
    const float first = spriteLength > 0 ? startBorder / spriteLength : 0;
    const float last = spriteLength > 0 ? 1 - endBorder / spriteLength : 1;
    return {{min, min + startBorder * squeeze, max - endBorder * squeeze, max}, {0, first, last, 1}};
}

/// Inverts a slice mapping: where a position falls on the sprite, or empty outside the rectangle.
std::optional<float> SpriteCoordinate(const Slices& slices, float position) {
    if (position < slices.position[0] || position > slices.position[3]) return std::nullopt;
    for (int i = 0; i < 3; ++i) {
        if (position <= slices.position[i + 1]) {
            const float t = InverseLerp(slices.position[i], slices.position[i + 1], position);
            return Lerp(slices.uv[i], slices.uv[i + 1], t);
        }
    }
    return slices.uv[3];
}

float PositiveModulo(float value, float divisor) {
    const float rest = std::fmod(value, divisor);
    return rest < 0 ? rest + divisor : rest;
}

/// The degrees at which a radial fill starts, anticlockwise from the right.
float StartAngle(Image::FillOrigin origin) {
    switch (origin) {
        case Image::FillOrigin::Bottom: return -90;
        case Image::FillOrigin::Right: return 0;
        case Image::FillOrigin::Top: return 90;
        case Image::FillOrigin::Left: return 180;
    }
    return 0;
}

/// Where a ray from the middle of the square from (-1, -1) to (1, 1) leaves it.
Vec2 SquareEdgeAt(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction(std::cos(radians), std::sin(radians));
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

/// Triangles in the object's local space, with sprite coordinates from (0, 0) at the lower left, for one image.
class Image::Mesh {
public:
    Mesh(const Image& image, const AtlasRegion& region, Color color)
        : image(image), region(region), color(ToRgba8(color)) {}

    void Quad(const Rect& position, const Rect& uv) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        Corner(position.min, uv.min);
        Corner({position.min.x, position.max.y}, {uv.min.x, uv.max.y});
        Corner(position.max, uv.max);
        Corner({position.max.x, position.min.y}, {uv.max.x, uv.min.y});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }

    /// Triangles from a centre to each consecutive pair of points along an outline.
    void Fan(Vec2 center, Vec2 centerUv, const std::vector<std::pair<Vec2, Vec2>>& outline) {
        const auto hub = static_cast<std::uint32_t>(vertices.size());
        Corner(center, centerUv);
        for (const auto& [position, uv] : outline) Corner(position, uv);
        for (std::uint32_t i = 1; i < outline.size(); ++i) indices.insert(indices.end(), {hub, hub + i, hub + i + 1});
    }

    void Submit(DrawList& list) const {
        if (!indices.empty()) list.AddTriangles(region.page, vertices, indices);
    }

private:
    void Corner(Vec2 position, Vec2 uv) {
        const Vec2 window = image.ToWindow(position);
        // Atlas coordinates run from the upper left.
        const Vec2 page = region.uvMin + (region.uvMax - region.uvMin) * Vec2(uv.x, 1 - uv.y);
        vertices.push_back({window.x, window.y, color, page.x, page.y});
    }

    const Image& image;
    const AtlasRegion& region;
    Rgba8 color;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

Vec2 Image::NativeSize() const {
    return sprite ? sprite->Size() : Object().Layout().Size();
}

void Image::Populate(DrawList& list, float alpha) {
    const AtlasRegion region = sprite ? sprite->Region() : AtlasRegion::White();
    Mesh mesh(*this, region, color.WithAlpha(color.a * alpha));
    switch (kind) {
        case Kind::Simple: mesh.Quad(ShownRect(), {Vec2(0), Vec2(1)}); break;
        case Kind::Sliced: AddSliced(mesh); break;
        case Kind::Tiled: AddTiled(mesh); break;
        case Kind::Filled:
            if (fillMethod == FillMethod::Radial) {
                AddRadialFill(mesh);
            } else {
                AddLinearFill(mesh);
            }
            break;
    }
    mesh.Submit(list);
}

Rect Image::ShownRect() const {
    const RectLayout& layout = Object().Layout();
    const Rect rect = layout.LocalRect();
    if (!preserveAspect || !sprite || sprite->Size().x <= 0 || sprite->Size().y <= 0) return rect;
    const Vec2 spriteSize = sprite->Size();
    const float scale = std::min(rect.Width() / spriteSize.x, rect.Height() / spriteSize.y);
    const Vec2 shown = spriteSize * scale;
    const Vec2 min = rect.min + (rect.Size() - shown) * layout.Pivot();
    return {min, min + shown};
}

void Image::AddSliced(Mesh& mesh) const {
    const Rect rect = Object().Layout().LocalRect();
    const Insets border = sprite ? sprite->Border() : Insets{};
    const Vec2 spriteSize = sprite ? sprite->Size() : rect.Size();
    const Slices across = SliceAxis(rect.min.x, rect.max.x, border.left, border.right, spriteSize.x);
    const Slices up = SliceAxis(rect.min.y, rect.max.y, border.bottom, border.top, spriteSize.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !fillCenter) continue;
            mesh.Quad({{across.position[column], up.position[row]}, {across.position[column + 1], up.position[row + 1]}},
                      {{across.uv[column], up.uv[row]}, {across.uv[column + 1], up.uv[row + 1]}});
        }
    }
}

void Image::AddTiled(Mesh& mesh) const {
    const Rect rect = Object().Layout().LocalRect();
    const Vec2 tile = sprite ? sprite->Size() : rect.Size();
    const bool tooMany = tile.x <= 0 || tile.y <= 0 ||
                         (rect.Width() / tile.x + 1) * (rect.Height() / tile.y + 1) > static_cast<float>(mostTiles);
    if (tooMany) {
        mesh.Quad(rect, {Vec2(0), Vec2(1)});
        return;
    }
    const Vec2 start(rect.min.x - PositiveModulo(rect.min.x - tileOffset.x, tile.x),
                     rect.min.y - PositiveModulo(rect.min.y - tileOffset.y, tile.y));
    for (float y = start.y; y < rect.max.y; y += tile.y) {
        for (float x = start.x; x < rect.max.x; x += tile.x) {
            const Rect whole{{x, y}, Vec2(x, y) + tile};
            const Rect shown = whole.Intersection(rect);
            if (shown.Width() <= 0 || shown.Height() <= 0) continue;
            mesh.Quad(shown, {(shown.min - whole.min) / tile, (shown.max - whole.min) / tile});
        }
    }
}

void Image::AddLinearFill(Mesh& mesh) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    Rect position = ShownRect();
    Rect uv{Vec2(0), Vec2(1)};
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromEnd = fillOrigin == FillOrigin::Right || fillOrigin == FillOrigin::Top;
    const float length = position.max[axis] - position.min[axis];
    if (fromEnd) {
        position.min[axis] = position.max[axis] - length * amount;
        uv.min[axis] = 1 - amount;
    } else {
        position.max[axis] = position.min[axis] + length * amount;
        uv.max[axis] = amount;
    }
    mesh.Quad(position, uv);
}

void Image::AddRadialFill(Mesh& mesh) const {
    const float amount = Clamp01(fillAmount);
    if (amount <= 0) return;
    const Rect rect = ShownRect();
    const Vec2 center = rect.Center();
    const Vec2 half = rect.Size() / 2.0f;
    const float start = StartAngle(fillOrigin);
    const float sweep = 360 * amount;
    const float turn = fillClockwise ? -1.0f : 1.0f;

    // The outline runs along the square's edge from the start angle, through every corner the sweep passes.
    std::vector<std::pair<Vec2, Vec2>> outline;
    const auto add = [&](float degreesFromStart) {
        const Vec2 square = SquareEdgeAt(start + turn * degreesFromStart);
        outline.emplace_back(center + square * half, (square + 1.0f) / 2.0f);
    };
    add(0);
    std::vector<float> corners;
    for (const float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const float fromStart = PositiveModulo(turn * (corner - start), 360);
        if (fromStart > 0 && fromStart < sweep) corners.push_back(fromStart);
    }
    std::ranges::sort(corners);
    for (const float corner : corners) add(corner);
    add(sweep);
    mesh.Fan(center, Vec2(0.5f), outline);
}

bool Image::HitsLocalPoint(Vec2 local) const {
    if (alphaHitThreshold <= 0) return true;
    const std::optional<Vec2> point = SpritePointAt(local);
    if (!point) return false;
    if (!sprite) return alphaHitThreshold <= 1;  // The white region is opaque.
    const AtlasRegion& region = sprite->Region();
    const Vec2 uv = region.uvMin + (region.uvMax - region.uvMin) * Vec2(point->x, 1 - point->y);
    const TextureAtlas::Page& page = TextureAtlas::PageAt(region.page);
    const int last = TextureAtlas::pageSize - 1;
    const int x = std::clamp(FloorToInt(uv.x * TextureAtlas::pageSize), 0, last);
    const int y = std::clamp(FloorToInt(uv.y * TextureAtlas::pageSize), 0, last);
    const std::uint32_t pixel = page.pixels.at(static_cast<std::size_t>(y) * TextureAtlas::pageSize + x);
    return static_cast<float>(pixel >> 24) / 255 >= alphaHitThreshold;
}

std::optional<Vec2> Image::SpritePointAt(Vec2 local) const {
    const Rect rect = Object().Layout().LocalRect();
    switch (kind) {
        case Kind::Sliced: {
            const Insets border = sprite ? sprite->Border() : Insets{};
            const Vec2 spriteSize = sprite ? sprite->Size() : rect.Size();
            const auto x = SpriteCoordinate(SliceAxis(rect.min.x, rect.max.x, border.left, border.right, spriteSize.x),
                                            local.x);
            const auto y = SpriteCoordinate(SliceAxis(rect.min.y, rect.max.y, border.bottom, border.top, spriteSize.y),
                                            local.y);
            if (!x || !y) return std::nullopt;
            return Vec2(*x, *y);
        }
        case Kind::Tiled: {
            const Vec2 tile = sprite ? sprite->Size() : rect.Size();
            if (tile.x <= 0 || tile.y <= 0) return std::nullopt;
            return Vec2(PositiveModulo(local.x - tileOffset.x, tile.x), PositiveModulo(local.y - tileOffset.y, tile.y)) /
                   tile;
        }
        case Kind::Simple:
        case Kind::Filled: {
            const Rect shown = ShownRect();
            if (!shown.Contains(local) || shown.Width() <= 0 || shown.Height() <= 0) return std::nullopt;
            return (local - shown.min) / shown.Size();
        }
    }
    return std::nullopt;
}

}  // namespace rm
