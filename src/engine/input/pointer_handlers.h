#pragma once

#include "engine/input/pointer_event.h"

namespace rm {

// Interfaces that interface components implement to hear the pointer. An event goes to the enabled components of one
// object: the object under the pointer, or its nearest ancestor that has a handler of that kind. For one tap the
// order is enter, press, release, click, leave; for a drag, enter, press, begin drag, drag..., release, end drag,
// leave. A click needs the release over the object that took the press, and no drag in between.

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerLeaveHandler {
public:
    virtual ~PointerLeaveHandler() = default;
    virtual void OnPointerLeave(const PointerEvent& event) = 0;
};

class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerPress(const PointerEvent& event) = 0;
};

/// Reaches whoever took the press, wherever the pointer is by then, dragged or not.
class PointerReleaseHandler {
public:
    virtual ~PointerReleaseHandler() = default;
    virtual void OnPointerRelease(const PointerEvent& event) = 0;
};

class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A drag goes to the nearest handler at or above the pressed object. It is offered the press at once, begins once
/// the pointer has moved past the drag threshold, and ends on release or when interface input is switched off. Only
/// one drag runs at a time.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// On the press, before any drag: the place to stop a glide.
    virtual void OnInitializePotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

/// The mouse wheel, over the object or its descendants.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace rm
