#pragma once

#include "engine/core/color.h"

namespace rm {

class Image;
class SpriteRenderer;
class Text;

/// Pulses for things that blink to draw the eye: each call sets one frame's value from the scaled time since the
/// game began, so its caller calls it every frame. At `speed` 1 a rise takes a second, and so does the fall.
class UI_Utils {
public:
    /// The image's alpha rises and falls between `minAlpha` and 1; its colour stays.
    static void PulseImageAlpha(Image& image, float speed, float minAlpha);
    /// The same for a sprite drawn in the world.
    static void PulseWorldSpriteAlpha(SpriteRenderer& sprite, float speed, float minAlpha);
    /// The label's colour goes from `defaultColor` to `targetColor` and back.
    static void PulseTextColor(Text& text, Color defaultColor, Color targetColor, float speed);

    /// Rises from 0 to 1 over one unit of `t`, falls back over the next, and so on.
    static float PingPong(float t);

private:
    static float Pulse(float speed);
};

}  // namespace rm
