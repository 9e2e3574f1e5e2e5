#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "platform/draw_types.h"

namespace rm {

/// The window as the game sees it. The game is portrait: between 9:16 and 9:21 it fills the window; outside that it
/// keeps the nearest of the two and letterboxes the rest.
class Screen {
public:
    /// The canvas is always this many units wide; its height follows the game's aspect.
    static constexpr float canvasWidth = 1080;
    static constexpr float narrowestAspect = 9.0f / 21;  ///< width / height
    static constexpr float widestAspect = 9.0f / 16;

    /// Raised after the window's size or pixel density has changed, and the atlas has been cleared if the pixel scale
    /// changed with it.
    static inline Event<> OnResized;

    /// Sets the window's drawable size in pixels, and how many pixels a desktop point holds.
    static void SetWindow(Vec2Int pixels, float pixelDensity = 1);

    static Vec2Int WindowPixels() { return window; }
    /// The part of the window the game draws in.
    static PixelRect Viewport() { return viewport; }
    static float PixelDensity() { return density; }
    /// The canvas size in units: 1080 wide.
    static Vec2 CanvasSize() { return {canvasWidth, canvasWidth * viewport.height / viewport.width}; }
    /// Window pixels per canvas unit: what pictures are rasterised at.
    static float PixelsPerUnit() { return viewport.width / canvasWidth; }

    /// Canvas units (origin lower left, y up) to window pixels (origin upper left, y down), and back.
    static Vec2 CanvasToWindow(Vec2 canvasPoint);
    static Vec2 WindowToCanvas(Vec2 windowPoint);

private:
    static inline Vec2Int window{1080, 1920};
    static inline PixelRect viewport{0, 0, 1080, 1920};
    static inline float density = 1;
};

}  // namespace rm
