#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class RectLayout;

/// A value between two bounds that a finger sets by pressing or dragging along the slider's rectangle. It shows the
/// value by stretching the fill's anchors from the start edge and by anchoring the handle at the value.
class Slider final : public Component, public PointerPressHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;
    Ref<RectLayout> fill;
    Ref<RectLayout> handle;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;

    float Value() const { return value; }
    /// Clamps to the bounds, and rounds when whole numbers are asked for; raises `onValueChanged` on a change.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool IsInteractable() const;

    void OnPointerPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnabled() override { ShowValue(); }

    /// Whether the value was changed.
    bool Store(float newValue);
    void FollowPointer(const PointerEvent& event);
    void ShowValue();
    int Axis() const;
    bool Reversed() const;

    float value = 0;
};

}  // namespace rm
