/*
 * Derives blinking alphas and colours from one triangle wave over the game's clock. No state is
 * kept, so callers with the same speed blink in step.
 */
#include "foundation/effects/ui_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "engine/time/time.h"

namespace rm {

float UI_Utils::PingPong(float t) {
    constexpr float period = 2;
    // For example, 0.25 gives 0.25, 1 gives 1 and 1.5 gives 0.5.
    return 1 - std::abs(std::fmod(std::abs(t), period) - 1);
}

float UI_Utils::Pulse(float speed) {
    return PingPong(Time::Now() * speed);
}

void UI_Utils::PulseImageAlpha(Image& image, float speed, float minAlpha) {
    // `minAlpha` is a floor, not a rescaling: the alpha rests there while the wave is lower.
    image.color.a = std::clamp(Pulse(speed), minAlpha, 1.f);
}

void UI_Utils::PulseWorldSpriteAlpha(SpriteRenderer& sprite, float speed, float minAlpha) {
    sprite.color.a = std::clamp(Pulse(speed), minAlpha, 1.f);
}

void UI_Utils::PulseTextColor(Text& text, Color defaultColor, Color targetColor, float speed) {
    text.color = defaultColor + (targetColor - defaultColor) * std::clamp(Pulse(speed), 0.f, 1.f);
}

}  // namespace rm
