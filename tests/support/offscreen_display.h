#pragma once

namespace rm {

/// Opens the game's window offscreen for as long as it lives, so that tests need no display yet can take pictures.
/// The display drivers keep a few allocations of their own for good; the leak checker is told to overlook those,
/// and only those.
class OffscreenDisplay {
public:
    /// The game's own window size unless told; a size in pixels gives pictures of other screens.
    OffscreenDisplay();
    OffscreenDisplay(int width, int height);
    ~OffscreenDisplay();
    OffscreenDisplay(const OffscreenDisplay&) = delete;
    OffscreenDisplay& operator=(const OffscreenDisplay&) = delete;
};

}  // namespace rm
