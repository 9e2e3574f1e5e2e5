#include "engine/text/text_mesh.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/inline_sprites.h"

namespace rm {
namespace {

constexpr std::array<std::uint32_t, 6> quadIndices = {0, 1, 2, 0, 2, 3};

Vec2 Map(const Mat4& transform, Vec2 point) {
    return Vec2(transform * glm::vec4(point, 0, 1));
}

/// A quad over `rect` (local, y up) showing `region`, with one colour along its top edge and one along its bottom.
/// A glyph is moved to a whole pixel, so that it is sampled as it was rasterised rather than smeared.
void AddRect(DrawList& list, const Mat4& toWindow, const Rect& rect, const AtlasRegion& region, Color top, Color bottom,
             bool snap) {
    const Rgba8 upper = ToRgba8(top);
    const Rgba8 lower = ToRgba8(bottom);
    Vec2 a = Map(toWindow, {rect.min.x, rect.max.y});
    const Vec2 shift = snap ? glm::round(a) - a : Vec2(0);
    a += shift;
    const Vec2 b = Map(toWindow, rect.max) + shift;
    const Vec2 c = Map(toWindow, {rect.max.x, rect.min.y}) + shift;
    const Vec2 d = Map(toWindow, rect.min) + shift;
    const std::array<Vertex, 4> quad = {{
        {a.x, a.y, upper, region.uvMin.x, region.uvMin.y},
        {b.x, b.y, upper, region.uvMax.x, region.uvMin.y},
        {c.x, c.y, lower, region.uvMax.x, region.uvMax.y},
        {d.x, d.y, lower, region.uvMin.x, region.uvMax.y},
    }};
    list.AddTriangles(region.page, quad, quadIndices);
}

}  // namespace

float TextMesh::PixelsPerUnit(const Mat4& localToWindow) {
    return std::max(glm::length(Vec2(localToWindow[0])), 1e-3f);
}

void TextMesh::Parse(const std::string& value) {
    if (parsedOnce && value == text) return;
    text = value;
    parsed = ParseRichText(text);
    parsedOnce = true;
    arranged = false;
    measured.reset();
}

const TextLayout& TextMesh::Arrange(const std::string& value, const TextStyle& newStyle, Rect newArea,
                                    float newPixelsPerUnit) {
    Parse(value);
    if (arranged && newStyle == style && newArea == area && newPixelsPerUnit == pixelsPerUnit) return layout;
    style = newStyle;
    area = newArea;
    pixelsPerUnit = newPixelsPerUnit;
    layout = TextLayout::Arrange(parsed, style, area, pixelsPerUnit);
    arranged = true;
    return layout;
}

Vec2 TextMesh::PreferredSize(const std::string& value, const TextStyle& asked, Rect within, float scale) {
    Parse(value);
    if (measured && measured->style == asked && measured->area == within && measured->pixelsPerUnit == scale) {
        return measured->size;
    }
    TextStyle unwrapped = asked;
    if (unwrapped.autoSize) unwrapped.fontSize = unwrapped.maxSize;
    unwrapped.autoSize = false;
    unwrapped.wrap = false;
    const float width = TextLayout::Arrange(parsed, unwrapped, within, scale).textSize.x;
    unwrapped.wrap = asked.wrap;
    const float height = TextLayout::Arrange(parsed, unwrapped, within, scale).textSize.y;
    const Insets& margins = asked.margins;
    measured =
        Measured{asked, within, scale, {width + margins.left + margins.right, height + margins.top + margins.bottom}};
    return measured->size;
}

void TextMesh::Append(DrawList& list, const Mat4& localToWindow, Color color, float alpha) const {
    if (!arranged) return;
    const int outline = std::min(RoundToInt(style.outlineWidth / layout.unitsPerPixel), GlyphCache::largestPixelSize);
    // The fill lies over the outline, so at a fade of a the outline would still show through a glyph's inside by
    // a * (1 - a) and a fading text would turn grey. The outline fades faster instead, so the text thins to its own
    // colour; at full strength both are whole.
    const float fade = alpha * color.a;
    if (outline > 0) AppendGlyphs(list, localToWindow, style.outlineColor, fade * fade * fade, outline);
    AppendGlyphs(list, localToWindow, color, alpha, 0);
    AppendSprites(list, localToWindow, alpha * color.a);
}

void TextMesh::AppendGlyphs(DrawList& list, const Mat4& localToWindow, Color color, float alpha, int outline) const {
    const float unit = layout.unitsPerPixel;
    const int shown = std::clamp(style.visibleCharacters, 0, int(layout.characters.size()));
    for (int i = 0; i < shown; ++i) {
        const PlacedCharacter& placed = layout.characters[i];
        if (placed.character.IsSprite() || placed.character.code <= U' ') continue;
        const CachedGlyph& glyph = GlyphCache::Glyph(style.weight, layout.pixelSize, outline, placed.character.code);
        if (glyph.Blank()) continue;
        const Vec2 upperLeft = placed.pen + Vec2(glyph.left, glyph.top) * unit;
        const Rect rect{{upperLeft.x, upperLeft.y - glyph.size.y * unit},
                        {upperLeft.x + glyph.size.x * unit, upperLeft.y}};
        // A tag's colour replaces the text's, but fading the text fades it too.
        Color base = outline > 0 || !placed.character.color
                         ? color
                         : placed.character.color->WithAlpha(placed.character.color->a * color.a);
        base.a *= alpha;
        const bool graded = style.gradient && outline == 0;
        AddRect(list, localToWindow, rect, glyph.region, graded ? base * style.gradientTop : base,
                graded ? base * style.gradientBottom : base, true);
    }
}

void TextMesh::AppendSprites(DrawList& list, const Mat4& localToWindow, float alpha) const {
    const int shown = std::clamp(style.visibleCharacters, 0, int(layout.characters.size()));
    for (int i = 0; i < shown; ++i) {
        const PlacedCharacter& placed = layout.characters[i];
        if (!placed.character.IsSprite()) continue;
        const InlineSprites::Picture* picture = InlineSprites::Find(placed.character.sprite);
        if (!picture || !picture->region) continue;
        Color tint = placed.character.color.value_or(Color::White());
        tint.a *= alpha;
        AddRect(list, localToWindow, placed.spriteRect, picture->region(), tint, tint, false);
    }
}

}  // namespace rm
