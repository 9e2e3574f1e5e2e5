#include "engine/text/text.h"

#include <glm/gtc/matrix_transform.hpp>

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

const TextLayout& Text::Arranged() {
    return mesh.Arrange(content, style, Object().Layout().LocalRect(), TextMesh::PixelsPerUnit(LocalToWindowPixels()));
}

Vec2 Text::Preferred() {
    return mesh.PreferredSize(content, style, Object().Layout().LocalRect(),
                              TextMesh::PixelsPerUnit(LocalToWindowPixels()));
}

void Text::Populate(DrawList& list, float alpha) {
    Arranged();
    mesh.Append(list, LocalToWindowPixels(), color, alpha);
}

}  // namespace rm
