/*
 * Pointer handlers, enabling, disabling and SetInteractable change flags and then go through
 * ShowState, which works out the target's colour afresh from restColor, so tints never pile up.
 * Whether a click counts is decided when it arrives, not when the press began.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_group.h"

namespace rm {

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Object());
}

void Button::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

void Button::OnPointerPress(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    held = true;
    ShowState();
}

void Button::OnPointerRelease(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    held = false;
    ShowState();
}

void Button::OnPointerEnter(const PointerEvent&) {
    over = true;
    ShowState();
}

void Button::OnPointerLeave(const PointerEvent&) {
    over = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEvent& event) {
    if (event.IsPrimary() && IsInteractable()) onClick.Raise();
}

void Button::OnCreated() {
    if (!target) target = Object().Find<Graphic>();
    // Read once, so a colour given to the target later is replaced at the next ShowState.
    if (target) restColor = target->color;
}

void Button::OnEnabled() {
    ShowState();
}

void Button::OnDisabled() {
    // Cleared so that a press begun before disabling does not show when the button is enabled
    // again.
    held = over = false;
    ShowState();
}

void Button::OnUpdate() {
    if (IsInteractable() != showedInteractable) ShowState();
}

void Button::ShowState() {
    // Stored before the target check, or a button without a target would call ShowState from
    // OnUpdate every frame after a change.
    showedInteractable = IsInteractable();
    if (!target) return;
    // A finger that slides off the button shows it at rest, as lifting there would not click.
    const bool pressed = held && over;
    target->color = !showedInteractable ? restColor * disabledTint : pressed ? restColor * pressedTint : restColor;
}

}  // namespace rm
