#pragma once

#include <cstdint>

namespace rm {

/// The frame clock, in seconds. Scaled time is the game's: it stops on pause and doubles with the speed-up.
/// Real time goes on regardless. A new scale applies from the next frame.
class Time {
public:
    static constexpr float physicsStep = 0.02f;
    /// A longer frame is played as this long, so that a hitch cannot throw things through each other.
    static constexpr float longestFrame = 0.25f;

    /// This frame's length in scaled time; inside a physics step, the step's.
    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    static float Now() { return static_cast<float>(now); }
    static float RealNow() { return static_cast<float>(realNow); }
    /// For deadlines that must stay exact after hours of play.
    static double PreciseNow() { return now; }
    static double PreciseRealNow() { return realNow; }
    static float SinceSceneLoad() { return static_cast<float>(now - sceneLoadTime); }
    static std::int64_t FrameCount() { return frameCount; }

    static float Scale() { return scale; }
    static void SetScale(float value);

    static inline int targetFrameRate = 60;

private:
    friend class FrameLoop;
    friend class Scenes;

    static void BeginFrame(double realSeconds);

    static inline float scale = 1;
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline double sceneLoadTime = 0;
    static inline std::int64_t frameCount = 0;
};

}  // namespace rm
