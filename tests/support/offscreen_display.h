#pragma once

#include <filesystem>

namespace rm {

/// Opens the game's window offscreen for as long as it lives, so that tests need no display yet can take pictures.
/// The display drivers keep a few allocations of their own for good; the leak checker is told to overlook those,
/// and only those.
class OffscreenDisplay {
public:
    OffscreenDisplay();
    /// A window of `width` by `height` pixels, for pictures at a phone's own size.
    OffscreenDisplay(int width, int height);
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;

    /// Gives the window another phone's shape, and the screen with it, as the device's report of a resize does:
    /// the next picture is taken at the new size, whole.
    static void Resize(int width, int height);

    /// Draws the current frame and saves it as a PNG, and fails the running test for each label of the picture that
    /// runs out of its box. The drivers make their textures as the frame is drawn.
    void SavePicture(const std::filesystem::path& file) const;
};

}  // namespace rm
