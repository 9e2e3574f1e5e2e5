#pragma once

namespace rm {

/// How the game paces its frames, set once per process when the start-up first runs: the tweens' room, no vertical
/// sync, and a target frame rate from the display's refresh rate.
class DisplaySettings {
public:
    static constexpr int unknownRateTarget = 60;
    static constexpr int lowestTarget = 30;
    static constexpr int highestTarget = 120;
    static constexpr int tweenCapacity = 250;
    static constexpr int sequenceCapacity = 50;

    static void Apply();
    /// The whole part of the rate, kept within 30 to 120; 60 when the denominator is 0 and the rate unknown.
    static int TargetFrameRate(int numerator, int denominator);
};

}  // namespace rm
