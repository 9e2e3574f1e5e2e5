#pragma once

namespace rm {

/// One frame of the game, in its fixed order. Drawing is apart from it, so the game also runs with no display.
class FrameLoop {
public:
    static void RunFrame(double realSeconds);

private:
    static void RunPhysics();
};

}  // namespace rm
