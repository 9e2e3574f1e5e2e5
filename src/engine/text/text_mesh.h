#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace rm {

class DrawList;

/// A text ready to draw: its characters parsed, set into lines, and turned into quads on demand. It sets the text
/// again only when the text, its style, its rectangle or the pixel scale has changed, so a label that stays the
/// same costs nothing but its quads each frame. Shared by the interface's texts and the world's labels.
class TextMesh {
public:
    const TextLayout& Arrange(const std::string& text, const TextStyle& style, Rect area, float pixelsPerUnit);
    /// The size the text would take: unwrapped for the width, wrapped at the area's width for the height; margins
    /// included. Shrink-to-fit measures at its largest size.
    Vec2 PreferredSize(const std::string& text, const TextStyle& style, Rect area, float pixelsPerUnit);
    /// Appends the outline, then the fill, of the last arranged text. `localToWindow` maps its local space to
    /// window pixels.
    void Append(DrawList& list, const Mat4& localToWindow, Color color, float alpha) const;

    /// How many window pixels a local unit spans under `localToWindow`.
    static float PixelsPerUnit(const Mat4& localToWindow);

private:
    void Parse(const std::string& value);
    void AppendGlyphs(DrawList& list, const Mat4& localToWindow, Color color, float alpha, int outline) const;
    void AppendSprites(DrawList& list, const Mat4& localToWindow, float alpha) const;

    std::string text;
    std::vector<RichCharacter> parsed;
    bool parsedOnce = false;
    TextStyle style;
    Rect area;
    float pixelsPerUnit = 0;
    TextLayout layout;
    bool arranged = false;
    /// What `PreferredSize` measured last, and for what: layouts ask every frame.
    struct Measured {
        TextStyle style;
        Rect area;
        float pixelsPerUnit = 0;
        Vec2 size{0};
    };
    std::optional<Measured> measured;
};

}  // namespace rm
