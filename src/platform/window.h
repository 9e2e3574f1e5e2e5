#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/device_event.h"
#include "platform/draw_types.h"

namespace rm {

/// The game's one window: portrait, resizable and sharp on high-density screens, drawn by the device's renderer.
/// With `SDL_VIDEODRIVER=offscreen` it draws into memory, for tests and screenshots.
class Window {
public:
    static constexpr int defaultWidth = 450;
    static constexpr int defaultHeight = 800;

    /// Throws with a message that says what is missing when there is no display to open it on.
    static void Open(const std::string& title, int width = defaultWidth, int height = defaultHeight);
    static void Close();
    static bool IsOpen();
    /// Gives the window a new size in desktop points, as a player dragging its corner would; no smaller than the
    /// least the interface can be read at. The device reports the change as a resize.
    static void Resize(int width, int height);

    /// The display's refresh rate as a fraction of hertz; a denominator of 0 when it is unknown.
    struct RefreshRate {
        int numerator = 0;
        int denominator = 0;
    };
    static RefreshRate DisplayRefreshRate();
    /// Off, the frame rate is the game's own to pace.
    static void SetVSync(bool on);

    /// The drawable size, in pixels.
    static int PixelWidth();
    static int PixelHeight();
    /// Pixels per desktop point: 2 on a typical high-density screen.
    static float PixelDensity();

    /// The next event the device has for the game, or none when it has caught up.
    static std::optional<DeviceEvent> Poll();

    /// Gives the device what is new on an atlas page of `size` pixels square, making the page's texture when it
    /// has none. What lies outside the patches it was ever sent is never drawn from.
    static void SyncPage(int page, std::span<const PagePatch> patches, int size);
    /// True once after the device lost the pages it was sent, which must then be sent again from scratch.
    static bool TakeLostPages();
    /// Lets go of the device's copies of the pages from `count` on, which the atlas no longer has.
    static void DropPagesFrom(int count);
    /// Clears the window to `bars`, then draws the triangles batch by batch inside `viewport`.
    static void Draw(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                     std::span<const Batch> batches, PixelRect viewport, Rgba8 bars);
    /// What has been drawn since the last `Present`: `PixelWidth` by `PixelHeight` pixels in the atlas's layout.
    static std::vector<std::uint32_t> ReadFrame();
    /// Writes what has been drawn since the last `Present` to a PNG file. Throws when it cannot.
    static void SaveFrame(const std::filesystem::path& path);
    /// Shows what has been drawn, and returns once it is drawn.
    static void Present();
};

}  // namespace rm
