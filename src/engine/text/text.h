#pragma once

#include <string>

#include "engine/canvas/graphic.h"
#include "engine/text/text_mesh.h"

namespace rm {

/// A text on the canvas, set inside its object's rectangle and drawn in its colour (`Graphic::color`), which the
/// tags' colours replace. Its style is a public field: changes, as a tween of the font size makes, show at the next
/// draw. Measurements set the text at once, so they are right in the same frame as `SetText`.
class Text : public Graphic {
public:
    TextStyle style;

    const std::string& Content() const { return content; }
    void SetText(std::string value) { content = std::move(value); }

    /// Unwrapped width and wrapped height, margins included: what a layout or a chip sizes itself by.
    float PreferredWidth() { return Preferred().x; }
    float PreferredHeight() { return Preferred().y; }
    /// Characters and sprites, spaces and line breaks included: the end of a typewriter reveal.
    int CharacterCount() { return int(Arranged().characters.size()); }
    int LineCount() { return Arranged().lineCount; }
    /// The size shrink-to-fit chose, or the font size.
    float FontSizeUsed() { return Arranged().fontSize; }
    bool Overflows() { return Arranged().overflows; }
    /// The widest line and the height of all lines at the size used, margins left out: how far an overflow reaches.
    Vec2 TextSize() { return Arranged().textSize; }

    void Populate(DrawList& list, float alpha) override;

private:
    const TextLayout& Arranged();
    Vec2 Preferred();
    /// From the rectangle's local space to window pixels.
    Mat4 LocalToWindowPixels() const;
    /// The resolution the text is set and rasterised at.
    float LayoutPixelsPerUnit() const;

    std::string content;
    TextMesh mesh;
};

}  // namespace rm
