/*
 * Turns queued raw input into a list of touches and into calls on interface handlers. Each input
 * updates the touches first; then, if interface input is on, it is hit-tested, changes the hover,
 * and becomes a press, drag or release. Handlers may call back into this code, for instance to
 * switch input off, so state is changed before they are told and checked again after they return.
 */
#include "engine/input/pointer.h"

#include <map>
#include <vector>

#include "engine/canvas/canvas_raycast.h"
#include "engine/canvas/graphic.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/input/keyboard.h"
#include "engine/input/pointer_handlers.h"
#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace rm {
namespace {

// A disabled component does not count, so HolderOf goes on to the ancestors as if the handler were
// not there.
template <class H>
bool HasHandler(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<H*>(component.get())) return true;
    }
    return false;
}

/// The object itself or the nearest ancestor with an enabled handler of this kind.
template <class H>
SceneObject* HolderOf(SceneObject* object) {
    for (; object; object = object->Parent().Get()) {
        if (HasHandler<H>(*object)) return object;
    }
    return nullptr;
}

/// Calls every enabled handler of this kind on the target. One that is being destroyed hears no more.
template <class H>
void Send(const Ref<SceneObject>& target, void (H::*method)(const PointerEvent&), const PointerEvent& event) {
    // Callers pass null freely, as when a press landed on nothing that listens.
    if (!target || target->IsDoomed()) return;
    for (const Ref<H>& handler : target->FindAll<H>()) {
        const auto* component = dynamic_cast<const Component*>(handler.Get());
        // Checked for each handler in turn, since one called earlier in this loop may have
        // disabled it.
        if (!component || !component->IsActiveAndEnabled()) continue;
        Guarded([&] { (handler.Get()->*method)(event); });
    }
}

SceneObject* HitAt(Vec2 windowPoint) {
    const Ref<Graphic> graphic = CanvasRaycast::Topmost(windowPoint);
    return graphic ? &graphic->Object() : nullptr;
}

std::vector<Ref<SceneObject>> ChainFrom(SceneObject* object) {
    std::vector<Ref<SceneObject>> chain;
    for (; object; object = object->Parent().Get()) chain.emplace_back(object);
    return chain;
}

bool Contains(const std::vector<Ref<SceneObject>>& chain, const Ref<SceneObject>& object) {
    return std::ranges::find(chain, object) != chain.end();
}

}  // namespace

// One raw event, waiting for its frame. The notches matter to the wheel alone, the button to down
// and up.
struct Pointer::Input {
    enum class Kind { Down, Move, Up, Wheel } kind;
    int finger = 0;
    Vec2 point{0};
    PointerButton button = PointerButton::Primary;
    Vec2 notches{0};
};

// What the interface remembers of a finger between inputs. The event is kept and updated, so that
// a move or release still knows where and on what the press began.
struct Pointer::Finger {
    PointerEvent event;
    bool down = false;
    bool placed = false;  // Has had a position, to move from.
    /// The hovered object and its ancestors, deepest first: those that have heard an enter.
    std::vector<Ref<SceneObject>> entered;
};

struct Pointer::State {
    std::vector<Input> queue;
    std::vector<Touch> touches;
    std::map<int, Finger> fingers;  // A map, so a finger stays put while handlers run.
    bool interfaceInput = true;
    std::optional<int> dragFinger;
};

void Pointer::Down(int finger, Vec2 windowPoint, PointerButton button) {
    Immortal<State>().queue.push_back({Input::Kind::Down, finger, windowPoint, button});
}

void Pointer::Move(int finger, Vec2 windowPoint) {
    Immortal<State>().queue.push_back({Input::Kind::Move, finger, windowPoint});
}

void Pointer::Up(int finger, Vec2 windowPoint, PointerButton button) {
    Immortal<State>().queue.push_back({Input::Kind::Up, finger, windowPoint, button});
}

void Pointer::Wheel(Vec2 notches) {
    Immortal<State>().queue.push_back({Input::Kind::Wheel, 0, Vec2(0), PointerButton::Primary, notches});
}

bool Pointer::InterfaceInputEnabled() {
    return Immortal<State>().interfaceInput;
}

void Pointer::SetInterfaceInput(bool enabled) {
    State& state = Immortal<State>();
    if (state.interfaceInput == enabled) return;
    // Set before the cancelling, so a handler called from it that switches input off again returns
    // early above.
    state.interfaceInput = enabled;
    if (enabled) return;
    for (auto& [id, finger] : state.fingers) Cancel(finger);
}

std::span<const Touch> Pointer::Touches() {
    return Immortal<State>().touches;
}

std::optional<Touch> Pointer::FindTouch(int finger) {
    for (const Touch& touch : Touches()) {
        if (touch.finger == finger) return touch;
    }
    return std::nullopt;
}

bool Pointer::IsDragging() {
    return Immortal<State>().dragFinger.has_value();
}

void Pointer::Dispatch() {
    State& state = Immortal<State>();
    // A lifted touch stays readable until the next dispatch and is dropped here. The others start
    // the frame as stationary, and this frame's inputs then change them.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = Vec2(0);
    }
    // Handlers may queue more input, as the test driver does; that waits for the next frame.
    const std::vector<Input> inputs = std::exchange(state.queue, {});
    for (const Input& input : inputs) Play(input);
}

void Pointer::Play(const Input& input) {
    // Comes before the switch is checked, which keeps the touches current while interface input is
    // off.
    UpdateTouch(input);
    State& state = Immortal<State>();
    if (!state.interfaceInput) return;
    if (input.kind == Input::Kind::Wheel) {
        Scroll(input);
        return;
    }

    Finger& finger = state.fingers[input.finger];
    PointerEvent& event = finger.event;
    const bool mouse = input.finger == 0;
    // A finger that just touched down has no earlier position to move from.
    event.delta = finger.placed && (finger.down || mouse) ? input.point - event.position : Vec2(0);
    // Must follow the delta, which needs the old position.
    event.position = input.point;
    finger.placed = mouse || input.kind != Input::Kind::Up;
    event.finger = input.finger;
    // This also drops the moves of a finger whose press was cancelled while it stayed on the
    // screen; it counts again from its next down.
    if (!finger.down && !mouse && input.kind != Input::Kind::Down) return;  // Fingers cannot hover.

    SceneObject* hit = HitAt(input.point);
    // Enter and leave handlers run in here and may switch input off, which cancels this finger.
    // That is why the down case checks the switch again and the others check that the finger is
    // still down.
    Hover(finger, hit);
    switch (input.kind) {
        case Input::Kind::Down:
            // A second button pressed while one is held is passed over, and so is its release:
            // with primary held, a secondary click neither presses nor lets go.
            if (!finger.down && state.interfaceInput) {
                event.button = input.button;
                Press(finger, hit);
            }
            break;
        case Input::Kind::Move:
            if (finger.down) Drag(finger);
            break;
        case Input::Kind::Up:
            if (finger.down && event.button == input.button) Release(finger, hit);
            if (!mouse && !finger.down) Hover(finger, nullptr);  // A lifted finger is over nothing.
            break;
        case Input::Kind::Wheel: break;
    }
}

void Pointer::UpdateTouch(const Input& input) {
    auto& touches = Immortal<State>().touches;
    const auto touch = std::ranges::find(touches, input.finger, &Touch::finger);
    switch (input.kind) {
        case Input::Kind::Down:
            // There is one touch per finger. A down for one that is still held changes nothing,
            // and one that ended earlier in this frame begins anew in its place.
            if (touch == touches.end()) {
                touches.push_back({input.finger, input.point, Vec2(0), TouchPhase::Began});
            } else if (touch->phase == TouchPhase::Ended) {
                *touch = {input.finger, input.point, Vec2(0), TouchPhase::Began};
            }
            break;
        case Input::Kind::Move:
            if (touch == touches.end() || touch->phase == TouchPhase::Ended) break;
            // Adds up over the frame: moves from x 10 to 14 and then to 20 give a delta of 10.
            touch->delta += input.point - touch->position;
            touch->position = input.point;
            // A touch that began in this frame still reads as Began after moving, so the game does
            // not miss its start.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case Input::Kind::Up:
            if (touch == touches.end()) break;
            touch->delta += input.point - touch->position;
            touch->position = input.point;
            touch->phase = TouchPhase::Ended;
            break;
        case Input::Kind::Wheel: break;
    }
}

void Pointer::Press(Finger& finger, SceneObject* hit) {
    PointerEvent& event = finger.event;
    // Set before any handler runs, so that switching input off from one finds a press to end.
    finger.down = true;
    event.pressPosition = event.position;
    event.dragging = false;
    SceneObject* pressed = HolderOf<PointerPressHandler>(hit);
    // An object that only handles clicks still counts as pressed; otherwise Release would have
    // nothing to click.
    event.pressed = pressed ? pressed : HolderOf<PointerClickHandler>(hit);
    event.dragged = HolderOf<DragHandler>(hit);
    // The old focus goes before the press handler runs, so that handler can take the focus for
    // itself and keep it.
    Keyboard::PointerPressed(event.pressed.Get());
    Send(event.pressed, &PointerPressHandler::OnPointerPress, event);
    // The press handler may have cancelled the finger, and then no drag is offered.
    if (finger.down) Send(event.dragged, &DragHandler::OnInitializePotentialDrag, event);
}

void Pointer::Drag(Finger& finger) {
    State& state = Immortal<State>();
    PointerEvent& event = finger.event;
    if (!event.dragged) return;
    if (!event.dragging) {
        // In canvas units: at 2 pixels per unit, a travel of 18 pixels is 9 units and no drag yet,
        // while 20 pixels begins one.
        const float distance = glm::length(event.position - event.pressPosition) / Screen::PixelsPerUnit();
        // While another finger drags, this one waits; a later move can begin its drag once the
        // other is done.
        if (distance < dragThreshold || state.dragFinger) return;
        event.dragging = true;
        state.dragFinger = event.finger;
        Send(event.dragged, &DragHandler::OnBeginDrag, event);
    }
    // Checked again because the begin handler may have ended the drag. If not, the same move that
    // began it also counts as its first drag call.
    if (event.dragging) Send(event.dragged, &DragHandler::OnDrag, event);
}

PointerEvent Pointer::LetGo(Finger& finger) {
    // Copied before the clearing, so the caller still learns what was pressed and dragged.
    const PointerEvent event = finger.event;
    finger.down = false;
    finger.event.dragging = false;
    finger.event.pressed = nullptr;
    finger.event.dragged = nullptr;
    State& state = Immortal<State>();
    if (state.dragFinger == event.finger) state.dragFinger.reset();
    return event;
}

void Pointer::Release(Finger& finger, SceneObject* hit) {
    const PointerEvent event = LetGo(finger);
    Send(event.pressed, &PointerReleaseHandler::OnPointerRelease, event);
    // The click holder is looked up after the release call, so a release handler can still prevent
    // the click by disabling it. A child that took the press through a press handler alone yields
    // no click for a parent that handles clicks, as the two objects differ.
    if (!event.dragging && event.pressed && HolderOf<PointerClickHandler>(hit) == event.pressed.Get()) {
        Send(event.pressed, &PointerClickHandler::OnPointerClick, event);
    } else if (event.dragging) {
        Send(event.dragged, &DragHandler::OnEndDrag, event);
    }
}

void Pointer::Scroll(const Input& input) {
    // A wheel input carries no position, so the mouse's last one is used, or the origin if it has
    // had none. Working on a copy keeps the notches out of later events.
    PointerEvent event = Immortal<State>().fingers[0].event;
    event.scrollDelta = input.notches;
    event.hovered = HitAt(event.position);
    Send(Ref(HolderOf<ScrollHandler>(event.hovered.Get())), &ScrollHandler::OnScroll, event);
}

void Pointer::Hover(Finger& finger, SceneObject* hit) {
    const std::vector<Ref<SceneObject>> chain = ChainFrom(hit);
    // Only the difference between the two chains is told. Going from a label to an icon on the
    // same button, the label hears a leave and the icon an enter, while the button and its
    // ancestors hear nothing. A null hit gives an empty chain, so everything entered is left.
    const std::vector<Ref<SceneObject>> left = std::exchange(finger.entered, chain);
    finger.event.hovered = hit;
    const PointerEvent event = finger.event;
    for (const Ref<SceneObject>& object : left) {
        if (!Contains(chain, object)) Send(object, &PointerLeaveHandler::OnPointerLeave, event);
    }
    for (const Ref<SceneObject>& object : chain) {
        if (!Contains(left, object)) Send(object, &PointerEnterHandler::OnPointerEnter, event);
    }
}

void Pointer::Cancel(Finger& finger) {
    if (finger.down) {
        const PointerEvent event = LetGo(finger);
        Send(event.pressed, &PointerReleaseHandler::OnPointerRelease, event);
        if (event.dragging) Send(event.dragged, &DragHandler::OnEndDrag, event);
    }
    // Outside the condition, since the mouse can hover with no button held.
    Hover(finger, nullptr);
}

}  // namespace rm
