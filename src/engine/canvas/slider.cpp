/*
 * Maps pointer positions to a bounded value and lays out the fill and handle to match. A press or
 * drag goes through FollowPointer to a fraction, then through SetNormalizedValue and SetValue to
 * Store, which writes the value and redraws it. Reversed directions are mirrored on the way in and
 * again in ShowValue, so the stored value does not depend on direction.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_points.h"
#include "engine/scene/rect_layout.h"

namespace rm {

void Slider::SetValue(float newValue) {
    if (Store(newValue)) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Store(newValue);
}

float Slider::NormalizedValue() const {
    return InverseLerp(minValue, maxValue, value);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(Lerp(minValue, maxValue, normalized));
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Slider::OnPointerPress(const PointerEvent& event) {
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    FollowPointer(event);
}

bool Slider::Store(float newValue) {
    // The bounds may be given in either order, but std::clamp needs the lower one first.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    newValue = std::clamp(newValue, low, high);
    if (wholeNumbers) newValue = static_cast<float>(RoundToInt(newValue));
    const bool changed = newValue != value;
    value = newValue;
    // Runs even when the value is unchanged, so altered bounds or a new direction show at the next
    // store.
    ShowValue();
    return changed;
}

void Slider::FollowPointer(const PointerEvent& event) {
    if (!event.IsPrimary() || !IsInteractable()) return;
    const std::optional<Vec2> local = CanvasPoints::WindowToLocal(Object(), event.position);
    if (!local) return;
    const Rect rect = Object().Layout().LocalRect();
    // Clamped, so dragging past an end holds that end. On a rectangle from -50 to 50, a pointer at
    // 25 gives 0.75, or 0.25 when reversed.
    const float along = InverseLerp(rect.min[Axis()], rect.max[Axis()], (*local)[Axis()]);
    SetNormalizedValue(Reversed() ? 1 - along : along);
}

void Slider::ShowValue() {
    const float shown = Reversed() ? 1 - NormalizedValue() : NormalizedValue();
    const int axis = Axis();
    if (fill) {
        Vec2 min(0), max(1);
        if (Reversed()) {
            min[axis] = shown;
        } else {
            max[axis] = shown;
        }
        fill->SetAnchors(min, max);
    }
    if (handle) {
        Vec2 min(0), max(1);
        // Equal anchors pin the handle to a point along the axis, while it still spans the full
        // width across it.
        min[axis] = max[axis] = shown;
        handle->SetAnchors(min, max);
    }
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

}  // namespace rm
