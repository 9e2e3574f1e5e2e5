#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class SceneObjectRotator;

/// Turns an item on display by the finger's drags, and tells a tap from a drag. The engine sends the release that
/// ends a drag before the drag's end, so only a tap raises `onPointerUp`.
class ItemDisplayTouchHandler final : public Component,
                                      public DragHandler,
                                      public PointerPressHandler,
                                      public PointerReleaseHandler {
public:
    Ref<SceneObjectRotator> sceneObjectRotator;
    Event<> onPointerUp;
    Event<> onStartDragging;
    Event<> onEndDragging;

    bool IsDragging() const { return isDragging; }

    void OnDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    bool isDragging = false;
};

}  // namespace rm
