#include "foundation/widgets/item_display_touch_handler.h"

#include "foundation/rotator/scene_object_rotator.h"

namespace rm {

void ItemDisplayTouchHandler::OnDrag(const PointerEvent& event) {
    // A finger moving right turns the front of the item away to the left.
    sceneObjectRotator->RotateManually(Vec3(-event.delta.x, -event.delta.y, 0));
}

void ItemDisplayTouchHandler::OnBeginDrag(const PointerEvent& /*event*/) {
    isDragging = true;
    onStartDragging.Raise();
}

void ItemDisplayTouchHandler::OnEndDrag(const PointerEvent& /*event*/) {
    isDragging = false;
    sceneObjectRotator->RotateManuallyEnd();
    onEndDragging.Raise();
}

void ItemDisplayTouchHandler::OnPointerPress(const PointerEvent& /*event*/) {}

void ItemDisplayTouchHandler::OnPointerRelease(const PointerEvent& /*event*/) {
    if (!isDragging) onPointerUp.Raise();
}

}  // namespace rm
