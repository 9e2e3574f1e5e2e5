#pragma once

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class RectLayout;

/// A content rectangle that a finger drags inside a viewport (its own rectangle unless another is named). Let go, it
/// glides on and slows down; dragged past an edge it stretches like rubber and springs back. The mouse wheel moves it
/// too. `onValueChanged` carries the normalised position whenever the content or the bounds have moved, after the
/// late updates. The content must be a child of the viewport.
///
/// Subclasses may override the drag handlers, to snap or to hand a drag across their axis to an enclosing scroll
/// view by calling its handlers; they are public for that.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<RectLayout> content;
    Ref<RectLayout> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// How long, in seconds, the spring back from an edge takes, roughly.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a glide keeps after a second.
    float decelerationRate = 0.135f;
    /// Canvas units a notch of the mouse wheel moves the content.
    float scrollSensitivity = 60;
    Event<Vec2> onValueChanged;

    /// In canvas units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = Vec2(0); }
    bool IsDragging() const { return dragging; }

    /// 0 shows the content's left or bottom edge, 1 its right or top edge.
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    void OnInitializePotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// Moves the content's anchored position, on the axes that scroll.
    virtual void SetContentPosition(Vec2 position);
    RectLayout& View() const;

private:
    void UpdateBounds() const;
    /// How far the content must move to cover the view again after moving by `delta`; zero where it does.
    Vec2 OffsetToFit(Vec2 delta) const;
    float NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, float value);
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }

    Vec2 velocity{0};
    bool dragging = false;
    Vec2 pointerStart{0};
    Vec2 contentStart{0};
    bool wheeled = false;  // Since the last rest, so the spring back is gentler.
    mutable Rect viewBounds;
    mutable Rect contentBounds;  // In the viewport's space; at least as large as the view.
    Rect reportedView;
    Rect reportedContent;
    Vec2 reportedPosition{0};
};

}  // namespace rm
