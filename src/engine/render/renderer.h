#pragma once

#include <cstdint>

namespace rm {

class DrawList;
class Drawable;

/// What one frame came to.
struct FrameStats {
    int drawables = 0;
    int batches = 0;
    int triangles = 0;
};

/// Turns the scene into one frame of triangles. It needs no device: the program submits the list it builds, and a
/// test or the game without a display simply does not.
class Renderer {
public:
    /// Clears `list`, then has every active and enabled drawable append its triangles, lowest sort key first; ties
    /// go in the order they were enabled. A drawable that throws is reported and the frame goes on without it.
    static void BuildFrame(DrawList& list);
    /// Tells each object whose drawable has come into or gone out of the main camera's view, after the late
    /// updates of every frame. One that is disabled while in view simply counts as unseen when it comes back.
    static void UpdateVisibility();
    /// What the last `BuildFrame` produced.
    static FrameStats LastFrame() { return last; }
    /// Counts the frames built, so that what is gathered for one frame is known from what was left by the last.
    static std::uint64_t FrameNumber() { return frameNumber; }

private:
    friend class Drawable;

    static void Register(Drawable& drawable);
    static void Unregister(Drawable& drawable);
    /// Brings last frame's drawing order up to date with the drawables and their keys.
    static void MendOrder();

    static inline FrameStats last;
    static inline std::uint64_t frameNumber = 0;
};

}  // namespace rm
