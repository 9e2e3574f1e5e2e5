#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class ActionController;

/// The shared background of the action screens as a finger meets it: each press and release of the primary button
/// goes to the controller, which hands it to the top screen. Its taps come through a button beside it.
class ActionBackgroundTouch final : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    Ref<ActionController> controller;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
};

}  // namespace rm
