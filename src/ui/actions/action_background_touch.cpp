/*
 * Passes presses and releases of the primary pointer to the controller, and drops them when the
 * pointer is another one or no controller is set.
 */
#include "ui/actions/action_background_touch.h"

#include "engine/input/pointer_event.h"
#include "ui/actions/action_controller.h"

namespace rm {

void ActionBackgroundTouch::OnPointerPress(const PointerEvent& event) {
    if (event.IsPrimary() && controller) controller->OnTouchPointerDownBackground();
}

void ActionBackgroundTouch::OnPointerRelease(const PointerEvent& event) {
    if (event.IsPrimary() && controller) controller->OnTouchPointerUpBackground();
}

}  // namespace rm
