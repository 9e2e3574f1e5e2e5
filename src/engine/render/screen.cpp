/*
 * Fits the game's viewport into the window and converts points between the two, using whatever
 * viewport the last `SetWindow` left.
 */
#include "engine/render/screen.h"

#include "engine/render/texture_atlas.h"

namespace rm {

void Screen::SetWindow(Vec2Int pixels, float pixelDensity) {
    // Read before the viewport is replaced, since the scale comes from its width.
    const float oldPixelsPerUnit = PixelsPerUnit();
    window = glm::max(pixels, Vec2Int(1));
    density = pixelDensity > 0 ? pixelDensity : 1;
    const float aspect = static_cast<float>(window.x) / window.y;
    const float kept = std::clamp(aspect, narrowestAspect, widestAspect);
    Vec2Int size = window;
    // A 1000 by 1600 window is too wide at 0.625, so the width becomes 900, with bars of 50 either
    // side.
    if (aspect > kept) size.x = std::max(1, RoundToInt(window.y * kept));
    if (aspect < kept) size.y = std::max(1, RoundToInt(window.x / kept));
    viewport = {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
    // Pictures rasterised for the old scale would look blurred or blocky.
    if (PixelsPerUnit() != oldPixelsPerUnit) TextureAtlas::Clear();
    OnResized.Raise();
}

Vec2 Screen::CanvasToWindow(Vec2 canvasPoint) {
    const float scale = PixelsPerUnit();
    return {viewport.x + canvasPoint.x * scale, viewport.y + viewport.height - canvasPoint.y * scale};
}

Vec2 Screen::WindowToCanvas(Vec2 windowPoint) {
    const float scale = PixelsPerUnit();
    // Not clamped: a point in the bars lands outside the canvas.
    return {(windowPoint.x - viewport.x) / scale, (viewport.y + viewport.height - windowPoint.y) / scale};
}

}  // namespace rm
