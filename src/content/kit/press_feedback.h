#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm::kit {

/// What every control does under a finger: it shrinks a little while held and springs back when let go, and the
/// press clicks. It stays still while the button on its object cannot be pressed. The give runs on real time, so
/// that the controls of a paused game feel the same.
class PressFeedback final : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    static constexpr float pressedScale = 0.92f;
    static constexpr float pressSeconds = 0.08f;
    static constexpr float releaseSeconds = 0.18f;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    bool CanPress() const;

    Tween give;  // Only its own, so that other tweens of the control, such as a pulse, play on.
};

}  // namespace rm::kit
