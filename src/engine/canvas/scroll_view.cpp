/*
 * Scrolls content by changing its anchored position from drags, wheel turns and a late update that
 * runs glides and springs. These paths go through the virtual `SetContentPosition`, while setting
 * a normalised position moves the content directly. Edge sums read the cached `viewBounds` and
 * `contentBounds`, so `UpdateBounds` has to run before `OffsetToFit`. The late update moves the
 * content first, then measures the drag speed, and last compares against the reported values and
 * raises the event.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas_points.h"
#include "engine/scene/rect_layout.h"
#include "engine/time/time.h"

namespace rm {
namespace {

// Below these a glide or a spring has stopped.
constexpr float slowestSpeed = 1;
// Also keeps rounding in the bounds from counting as an overshoot or as hidden length.
constexpr float edgeTolerance = 0.001f;
// How much of a drag past an edge shows, as the overshoot grows.
constexpr float rubberStiffness = 0.55f;
// How fast the measured speed of a drag follows the finger, per second.
constexpr float dragSpeedFollow = 10;
// The elastic spring is three times as soft after a turn of the wheel.
constexpr float wheelSoftening = 3;

/// Moves towards `target` like a critically damped spring that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float delta) {
    // Keeps `omega` finite when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * delta;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame, which keeps the
    // spring stable.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * delta;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both sides agree once the target is crossed: going from 0 to 10, a result of 10.5 makes both
    // true and snaps to 10.
    if ((target - current > 0) == (result > target)) {  // Never past the target.
        result = target;
        speed = 0;
    }
    return result;
}

/// What shows of a drag `overshoot` past the edge of a view `viewLength` long: less and less, never the view.
float RubberDelta(float overshoot, float viewLength) {
    if (viewLength <= 0) return 0;
    // In a view 550 long, an overshoot of 100 shows as 50; the sign of the overshoot is put back
    // at the end.
    return (1 - 1 / (std::abs(overshoot) * rubberStiffness / viewLength + 1)) * viewLength *
           (overshoot < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectLayout& ScrollView::View() const {
    return viewport ? *viewport : Object().Layout();
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollView::OnInitializePotentialDrag(const PointerEvent& event) {
    // A press stops a glide even if no drag follows.
    if (event.IsPrimary()) velocity = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!event.IsPrimary() || !IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // Measured in the viewport's space, because the content's own space moves along with the drag.
    const std::optional<Vec2> start = CanvasPoints::WindowToLocal(View().Object(), event.position);
    if (!start) return;
    pointerStart = *start;
    contentStart = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging || !event.IsPrimary() || !IsActiveAndEnabled() || !content) return;
    const std::optional<Vec2> pointer = CanvasPoints::WindowToLocal(View().Object(), event.position);
    if (!pointer) return;
    UpdateBounds();
    // Counted from the start of the drag, not from the last event, so errors do not add up and the
    // content returns to its place when the finger does.
    Vec2 position = contentStart + (*pointer - pointerStart);
    // The bounds describe the content where it is now, so `OffsetToFit` needs the move relative to
    // that, not the position itself.
    const Vec2 offset = OffsetToFit(position - content->AnchoredPosition());
    position += offset;
    if (movement == Movement::Elastic) {
        for (int axis = 0; axis < 2; ++axis) {
            // The position is already back at the edge, and this lets part of the overshoot show
            // again. Pulled 100 too far in a view 550 long, the offset is -100 and the content
            // ends 50 past the edge.
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (event.IsPrimary()) dragging = false;
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    UpdateBounds();
    // A turn away from the player shows what lies above, so the content goes down.
    Vec2 delta = -event.scrollDelta;
    // A view that scrolls one way takes the stronger wheel direction, so an ordinary vertical
    // wheel also moves a horizontal list.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vec2 position = content->AnchoredPosition() + delta * scrollSensitivity;
    // An elastic view may go past its edge here; the late update springs it back, more softly
    // because `wheeled` is set.
    if (movement == Movement::Clamped) position += OffsetToFit(position - content->AnchoredPosition());
    wheeled = true;
    SetContentPosition(position);
}

void ScrollView::OnDisabled() {
    dragging = false;
    velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    UpdateBounds();
    const float delta = Time::RealDelta();
    const Vec2 offset = OffsetToFit(Vec2(0));
    if (!dragging && delta > 0 && (offset != Vec2(0) || velocity != Vec2(0))) {
        Vec2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring inherits the glide's speed, so a fling that crosses the edge runs on a
            // little before it is drawn back.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                const float smoothTime = wheeled ? elasticity * wheelSoftening : elasticity;
                position[axis] =
                    SmoothDamp(position[axis], position[axis] + offset[axis], velocity[axis], smoothTime, delta);
                if (std::abs(velocity[axis]) < slowestSpeed) velocity[axis] = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, half a
                // second leaves about 0.37 of the speed, in one step or in many.
                velocity[axis] *= std::pow(decelerationRate, delta);
                if (std::abs(velocity[axis]) < slowestSpeed) velocity[axis] = 0;
                position[axis] += velocity[axis] * delta;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += OffsetToFit(position - content->AnchoredPosition());
        SetContentPosition(position);
    }
    if (dragging && inertia && delta > 0) {
        // `reportedPosition` still holds the place from the last report, so this has to come
        // before the block below overwrites it.
        const Vec2 dragSpeed = (content->AnchoredPosition() - reportedPosition) / delta;
        velocity = Lerp(velocity, dragSpeed, delta * dragSpeedFollow);
    }
    // `offset` dates from before this update's move, so the softer spring lasts until an update
    // starts with the content in place.
    if (velocity == Vec2(0) && offset == Vec2(0)) wheeled = false;

    if (viewBounds != reportedView || contentBounds != reportedContent ||
        content->AnchoredPosition() != reportedPosition) {
        reportedView = viewBounds;
        reportedContent = contentBounds;
        reportedPosition = content->AnchoredPosition();
        // Raised after the new state is stored, so a listener that moves the content causes
        // another event in the next late update, not a nested one.
        onValueChanged.Raise(NormalizedPosition());
    }
}

void ScrollView::SetContentPosition(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    content->SetAnchoredPosition(position);
    // Later steps of the same update compare against the bounds, so they must follow the move.
    UpdateBounds();
}

void ScrollView::UpdateBounds() const {
    const RectLayout& view = View();
    viewBounds = view.LocalRect();
    if (!content) {
        contentBounds = viewBounds;
        return;
    }
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max(std::numeric_limits<float>::lowest());
    // Going through world space takes in the content's scale and rotation; the result is its
    // bounding box in the viewport's space.
    for (const Vec3& corner : content->WorldCorners()) {
        const Vec2 local(view.Object().WorldToLocal(corner));
        min = glm::min(min, local);
        max = glm::max(max, local);
    }
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Vec2 excess = viewBounds.Size() - (max - min);
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] <= 0) continue;
        const float pivot = content->Pivot()[axis];
        // Content from 100 to 200 in a view from 0 to 300, with its pivot at the top, counts as
        // -100 to 200. Its fitting offset is then 100, which brings its top to the view's top.
        min[axis] -= excess[axis] * pivot;
        max[axis] += excess[axis] * (1 - pivot);
    }
    contentBounds = {min, max};
}

Vec2 ScrollView::OffsetToFit(Vec2 delta) const {
    Vec2 offset(0);
    if (movement == Movement::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        // A gap at the lower edge makes `toMin` negative, one at the upper edge makes `toMax`
        // positive. Content from 20 to 420 in a view from 0 to 300 gives -20. Both gaps cannot
        // open at once, since the content bounds are at least as large as the view.
        const float toMin = viewBounds.min[axis] - (contentBounds.min[axis] + delta[axis]);
        const float toMax = viewBounds.max[axis] - (contentBounds.max[axis] + delta[axis]);
        if (toMin < -edgeTolerance) {
            offset[axis] = toMin;
        } else if (toMax > edgeTolerance) {
            offset[axis] = toMax;
        }
    }
    return offset;
}

float ScrollView::NormalizedAlong(int axis) const {
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // With nothing hidden there is no length to divide by, so the answer is one end or the other.
    if (hidden <= edgeTolerance) return viewBounds.min[axis] > contentBounds.min[axis] ? 1.0f : 0.0f;
    // With a view from 0 to 300 and content from -150 to 350, 200 is hidden and the result is
    // 0.75.
    return (viewBounds.min[axis] - contentBounds.min[axis]) / hidden;
}

void ScrollView::SetNormalizedAlong(int axis, float value) {
    if (!content) return;
    UpdateBounds();
    const float hidden = contentBounds.Size()[axis] - viewBounds.Size()[axis];
    // The inverse of `NormalizedAlong`: 0.75 with 200 hidden puts the content's lower edge 150
    // below the view's. Values outside 0 to 1 are not clamped, and the axis moves even when
    // scrolling along it is off.
    const float wantedMin = viewBounds.min[axis] - value * hidden;
    Vec2 position = content->AnchoredPosition();
    position[axis] += wantedMin - contentBounds.min[axis];
    if (std::abs(position[axis] - content->AnchoredPosition()[axis]) <= edgeTolerance) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

}  // namespace rm
