#include "engine/text/text.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/rect_layout.h"

namespace rm {

Mat4 Text::LocalToWindowPixels() const {
    // Measurements come outside the draw too, so the mapping is asked of the canvas rather than taken from the last
    // draw; a canvas in a camera's space maps differently from one on the screen.
    if (Canvas* canvas = Canvas::Of(Object())) return canvas->LocalToWindow(Object());
    // No canvas yet: as a root canvas on the screen, whose world space is canvas units, y up.
    const PixelRect viewport = Screen::Viewport();
    const float scale = Screen::PixelsPerUnit();
    const Mat4 canvasToWindow =
        glm::scale(glm::translate(Mat4(1), Vec3(viewport.x, viewport.y + viewport.height, 0)), Vec3(scale, -scale, 1));
    return canvasToWindow * Object().WorldMatrix();
}

float Text::LayoutPixelsPerUnit() const {
    const float drawn = TextMesh::PixelsPerUnit(LocalToWindowPixels());
    // Text is set at no less than its root canvas's own resolution. Under a parent that a clip scales up from 0 the
    // glyphs keep their size and are only drawn smaller: set at the drawn size they would be measured at a pixel or
    // two (so wrapping and fitting go wrong) and rasterised afresh at every step of the clip.
    Canvas* canvas = Canvas::Of(Object());
    if (canvas == nullptr) return std::max(drawn, Screen::PixelsPerUnit());
    Canvas& root = canvas->RootCanvas();
    return std::max(drawn, TextMesh::PixelsPerUnit(root.LocalToWindow(root.Object())));
}

const TextLayout& Text::Arranged() {
    return mesh.Arrange(content, style, Object().Layout().LocalRect(), LayoutPixelsPerUnit());
}

Vec2 Text::Preferred() {
    return mesh.PreferredSize(content, style, Object().Layout().LocalRect(), LayoutPixelsPerUnit());
}

void Text::Populate(DrawList& list, float alpha) {
    Arranged();
    mesh.Append(list, LocalToWindowPixels(), color, alpha);
}

}  // namespace rm
