#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm::kit {

/// What every control does under a finger: it shrinks a little while held and springs back when let go, and the
/// press clicks. It stays still while the button on its object cannot be pressed.
class PressFeedback final : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    static constexpr float pressedScale = 0.92f;
    static constexpr float pressSeconds = 0.08f;
    static constexpr float releaseSeconds = 0.18f;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    bool CanPress() const;
};

}  // namespace rm::kit
