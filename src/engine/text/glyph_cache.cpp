/*
 * Remembers what the font faces answer, so that each measurement or glyph is worked out once per
 * key. A lookup packs its arguments into a 64-bit key and tries to insert an entry; only a new
 * entry goes to the face. Glyph pixels also go into the texture atlas.
 */
#include "engine/text/glyph_cache.h"

#include <array>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/render/texture_atlas.h"
#include "platform/asset_files.h"

namespace rm {
namespace {

// In the order of FontWeight, whose value is the index used by Face.
constexpr std::array<const char*, 2> fontFiles = {"fonts/Mplus2-Bold.otf", "fonts/Mplus2-Black.otf"};
constexpr char32_t missingGlyph = U'?';
/// Up to this many pixels every size is its own; small text suffers most from being scaled.
constexpr int exactPixelSizes = 64;
constexpr double rasterStep = 1.06;

/// Packs weight, pixel size, outline and code into one key. Sizes and outlines stay below 2048 pixels, which is
/// what a page holds.
std::uint64_t KeyOf(FontWeight weight, int pixelSize, int outline, char32_t code) {
    // Weight takes bit 63, size bits 52 to 62, outline 41 to 51 and code 0 to 20. The weight has a
    // single bit: a third value would be shifted out and share the keys of the first.
    return std::uint64_t(weight) << 63 | std::uint64_t(pixelSize & 0x7ff) << 52 | std::uint64_t(outline & 0x7ff) << 41 |
           (code & 0x1fffff);
}

struct Cache {
    std::array<std::unique_ptr<FontFace>, fontFiles.size()> faces;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
    std::unordered_map<std::uint64_t, int> advances;
    std::unordered_map<std::uint64_t, FontLineMetrics> lines;
    std::unordered_map<std::uint64_t, int> kernings;

    Cache() {
        // Only glyphs hold places in the atlas; advances, line metrics and kernings stay true when
        // it is cleared.
        TextureAtlas::OnCleared.Add(Owner::Process(), [this] { glyphs.clear(); });
    }

    FontFace& Face(FontWeight weight) {
        auto& face = faces.at(std::size_t(weight));
        if (!face) face = std::make_unique<FontFace>(AssetFiles::PathOf(fontFiles.at(std::size_t(weight))));
        return *face;
    }
};

Cache& State() {
    return Immortal<Cache>();
}

}  // namespace

int GlyphCache::RasterSize(float pixels) {
    // The lower bound matters for tiny text: 0.4 would round to 0.
    if (pixels <= exactPixelSizes) return std::max(1, RoundToInt(pixels));
    // For 100 pixels, log(100 / 64) / log(1.06) is about 7.66, which rounds to 8 steps, and 64 *
    // 1.06^8 gives 102.
    const double steps = std::round(std::log(pixels / exactPixelSizes) / std::log(rasterStep));
    return std::min(RoundToInt(exactPixelSizes * std::pow(rasterStep, steps)), largestPixelSize);
}

FontLineMetrics GlyphCache::LineMetrics(FontWeight weight, int pixelSize) {
    Cache& cache = State();
    const auto [entry, added] = cache.lines.try_emplace(KeyOf(weight, pixelSize, 0, 0));
    if (added) entry->second = cache.Face(weight).LineMetrics(pixelSize);
    return entry->second;
}

int GlyphCache::Advance(FontWeight weight, int pixelSize, char32_t code) {
    Cache& cache = State();
    const auto [entry, added] = cache.advances.try_emplace(KeyOf(weight, pixelSize, 0, code));
    // The key holds the code asked for, while the face measures the one shown, so a missing glyph
    // gets the advance of '?'.
    if (added) entry->second = cache.Face(weight).Advance(Shown(weight, code), pixelSize);
    return entry->second;
}

// The left code reaches up to bit 41, the lowest bit of the outline field, which is free because
// the outline is 0 here.
int GlyphCache::Kerning(FontWeight weight, int pixelSize, char32_t left, char32_t right) {
    Cache& cache = State();
    // Both codes fit in 21 bits each, beside the size and the weight.
    const std::uint64_t key =
        KeyOf(weight, pixelSize, 0, 0) | std::uint64_t(left & 0x1fffff) << 21 | (right & 0x1fffff);
    const auto [entry, added] = cache.kernings.try_emplace(key);
    if (added) entry->second = cache.Face(weight).Kerning(Shown(weight, left), Shown(weight, right), pixelSize);
    return entry->second;
}

const CachedGlyph& GlyphCache::Glyph(FontWeight weight, int pixelSize, int outline, char32_t code) {
    Cache& cache = State();
    // Later insertions leave the returned reference valid, since an unordered_map does not move
    // its elements; clearing the atlas ends it.
    const auto [entry, added] = cache.glyphs.try_emplace(KeyOf(weight, pixelSize, outline, code));
    if (!added) return entry->second;
    const GlyphBitmap bitmap = cache.Face(weight).Rasterise(Shown(weight, code), pixelSize, outline);
    CachedGlyph& glyph = entry->second;
    glyph.left = bitmap.left;
    glyph.top = bitmap.top;
    // A blank glyph keeps size 0 and takes no room in the atlas.
    if (bitmap.width > 0) {
        glyph.size = {bitmap.width, bitmap.height};
        glyph.region = TextureAtlas::Pack(glyph.size, bitmap.pixels);
    }
    return glyph;
}

char32_t GlyphCache::Shown(FontWeight weight, char32_t code) {
    // A space passes even when the font has no glyph for it, so it does not turn into '?'.
    return code == U' ' || State().Face(weight).HasGlyph(code) ? code : missingGlyph;
}

}  // namespace rm
