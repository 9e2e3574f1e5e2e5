#include "engine/text/text_layout.h"

#include "engine/text/glyph_cache.h"
#include "engine/text/inline_sprites.h"

namespace rm {
namespace {

/// How closely shrink-to-fit homes in on the largest size that fits, in units.
constexpr float sizePrecision = 0.25f;
/// Slack for rounding when comparing a line with its room.
constexpr float fitTolerance = 1e-3f;
/// An inline sprite stands a little taller than a capital and dips below the baseline as far as a comma does, in
/// fractions of the font size.
constexpr float spriteHeight = 1.05f;
constexpr float spriteDrop = 0.15f;
/// Letters keep a little room on either side of their shapes; an inline sprite has none of its own, so it keeps this
/// much from a letter or a sprite beside it, in fractions of the font size, rather than touching it.
constexpr float spriteGap = 0.1f;

bool IsSpace(const RichCharacter& character) {
    return !character.IsSprite() && (character.code == U' ' || character.code == U'\t' || character.code == 0x3000);
}

bool IsLineBreak(const RichCharacter& character) {
    return !character.IsSprite() && character.code == U'\n';
}

/// Characters between which a line may break without a space: kana, CJK ideographs, full-width forms, Hangul.
bool BreaksAnywhere(const RichCharacter& character) {
    const char32_t c = character.code;
    return !character.IsSprite() && ((c >= 0x3040 && c <= 0x30ff) || (c >= 0x3400 && c <= 0x9fff) ||
                                     (c >= 0xac00 && c <= 0xd7af) || (c >= 0xff00 && c <= 0xffef));
}

struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;  ///< Up to the last character that is not a space.
};

/// One attempt at one size.
class Setter {
public:
    Setter(std::span<const RichCharacter> text, const TextStyle& style, float size, float pixelsPerUnit)
        : text(text), style(style), size(size) {
        pixelSize = GlyphCache::RasterSize(size * pixelsPerUnit);
        unitsPerPixel = size / pixelSize;
        const FontLineMetrics metrics = GlyphCache::LineMetrics(style.weight, pixelSize);
        ascent = metrics.ascent * unitsPerPixel;
        descent = metrics.descent * unitsPerPixel;
        lineAdvance = metrics.lineSkip * unitsPerPixel + style.lineSpacing * size;
        Measure();
    }

    void Break(float room) {
        lines.clear();
        int begin = 0;
        int breakAt = -1;
        float x = 0;
        for (int i = 0; i < int(text.size()); ++i) {
            const RichCharacter& character = text[i];
            if (IsLineBreak(character)) {
                Close(begin, i);
                begin = i + 1, breakAt = -1, x = 0;
                continue;
            }
            if (!IsSpace(character)) {
                if (BreaksAnywhere(character) && i > begin) breakAt = i;
                if (style.wrap && i > begin && x + advances[i] > room + fitTolerance) {
                    const int end = breakAt > begin ? breakAt : i;
                    Close(begin, end);
                    begin = end, breakAt = -1, x = 0;
                    for (int j = begin; j < i; ++j) x += advances[j];
                }
            }
            x += advances[i];
            if (IsSpace(character) || BreaksAnywhere(character)) breakAt = i + 1;
        }
        if (!text.empty()) Close(begin, int(text.size()));
    }

    Vec2 BlockSize() const {
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        const float height = lines.empty() ? 0 : ascent - descent + (lines.size() - 1) * lineAdvance;
        return {widest, height};
    }

    bool Fits(Vec2 room) const {
        const Vec2 block = BlockSize();
        return block.x <= room.x + fitTolerance && block.y <= room.y + fitTolerance;
    }

    TextLayout Place(Rect inner) const {
        TextLayout layout;
        layout.fontSize = size;
        layout.pixelSize = pixelSize;
        layout.unitsPerPixel = unitsPerPixel;
        layout.lineCount = int(lines.size());
        layout.textSize = BlockSize();
        layout.overflows = !Fits(inner.Size());
        layout.characters.resize(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) layout.characters[i].character = text[i];

        float top = inner.max.y;
        if (style.vertical == VerticalAlignment::Middle) top = inner.Center().y + layout.textSize.y / 2;
        if (style.vertical == VerticalAlignment::Bottom) top = inner.min.y + layout.textSize.y;
        float baseline = top - ascent;
        for (const Line& line : lines) {
            float x = inner.min.x;
            if (style.horizontal == HorizontalAlignment::Center) x = inner.Center().x - line.width / 2;
            if (style.horizontal == HorizontalAlignment::Right) x = inner.max.x - line.width;
            for (int i = line.begin; i < line.end; ++i) {
                PlacedCharacter& placed = layout.characters[i];
                placed.pen = {x, baseline};
                if (placed.character.IsSprite()) {
                    const float bottom = baseline - spriteDrop * size;
                    const float left = x + leads[i];
                    placed.spriteRect = {{left, bottom}, {left + spriteWidths[i], bottom + spriteHeight * size}};
                }
                x += advances[i];
            }
            baseline -= lineAdvance;
        }
        return layout;
    }

private:
    /// Whether the character beside a sprite is one it would touch: a letter or another sprite.
    bool Touches(std::size_t i) const {
        if (i >= text.size()) return false;
        const RichCharacter& beside = text[i];
        return beside.IsSprite() || (beside.code > U' ' && !IsSpace(beside));
    }

    void Measure() {
        advances.resize(text.size());
        leads.assign(text.size(), 0);
        spriteWidths.assign(text.size(), 0);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const RichCharacter& character = text[i];
            if (character.IsSprite()) {
                const InlineSprites::Picture* picture = InlineSprites::Find(character.sprite);
                const Vec2 shape = picture && picture->size.y > 0 ? picture->size : Vec2(1);
                spriteWidths[i] = spriteHeight * size * shape.x / shape.y;
                leads[i] = i > 0 && Touches(i - 1) ? spriteGap * size : 0;
                advances[i] = leads[i] + spriteWidths[i] + (Touches(i + 1) ? spriteGap * size : 0);
            } else if (character.code >= U' ' || character.code == U'\t') {
                // A tab is as wide as a space; other control characters take no room.
                const char32_t shown = character.code == U'\t' ? U' ' : character.code;
                advances[i] = GlyphCache::Advance(style.weight, pixelSize, shown) * unitsPerPixel;
                if (i > 0 && !text[i - 1].IsSprite() && text[i - 1].code >= U' ') {
                    advances[i - 1] +=
                        GlyphCache::Kerning(style.weight, pixelSize, text[i - 1].code, character.code) * unitsPerPixel;
                }
            }
        }
    }

    void Close(int begin, int end) {
        float width = 0;
        float x = 0;
        for (int i = begin; i < end; ++i) {
            x += advances[i];
            if (!IsSpace(text[i])) width = x;
        }
        lines.push_back({begin, end, width});
    }

    std::span<const RichCharacter> text;
    const TextStyle& style;
    float size;
    int pixelSize = 1;
    float unitsPerPixel = 1;
    float ascent = 0;
    float descent = 0;
    float lineAdvance = 0;
    std::vector<float> advances;
    /// For a sprite: the room before its picture, and the picture's width.
    std::vector<float> leads;
    std::vector<float> spriteWidths;
    std::vector<Line> lines;
};

}  // namespace

TextLayout TextLayout::Arrange(std::span<const RichCharacter> text, const TextStyle& style, Rect area,
                               float pixelsPerUnit) {
    const Rect inner = style.margins.Shrink(area);
    const Vec2 room = glm::max(inner.Size(), Vec2(0));
    const auto attempt = [&](float size) {
        Setter setter(text, style, size, pixelsPerUnit);
        setter.Break(room.x);
        return setter;
    };
    if (!style.autoSize) return attempt(style.fontSize).Place(inner);

    const float smallest = std::min(style.minSize, style.maxSize);
    const Setter largest = attempt(style.maxSize);
    if (largest.Fits(room)) return largest.Place(inner);
    float fits = smallest;
    float fails = style.maxSize;
    while (fails - fits > sizePrecision) {
        const float middle = (fits + fails) / 2;
        (attempt(middle).Fits(room) ? fits : fails) = middle;
    }
    return attempt(fits).Place(inner);
}

}  // namespace rm
