/*
 * Advances a phase each frame and blends the two colours by its triangle wave, reaching the target
 * at phase 1 and the default colour at 2.
 */
#include "foundation/effects/pulse_text_color.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "foundation/effects/ui_utils.h"

namespace rm {

void PulseTextColor::OnCreated() {
    _text = Object().Find<Text>();
    if (_text) defaultColor = _text->color;
    // Taken once, so a later change of `duration` has no effect.
    _speed = 1 / duration;
}

void PulseTextColor::OnUpdate() {
    if (!_text) return;
    _curTime += _speed * Time::Delta();
    const float t = std::clamp(UI_Utils::PingPong(_curTime), 0.f, 1.f);
    _text->color = defaultColor + (targetColor - defaultColor) * t;
}

void PulseTextColor::ResetToDefaultColor() {
    // The phase is kept, so while the component is enabled the next update tints the label again.
    if (_text) _text->color = defaultColor;
}

}  // namespace rm
