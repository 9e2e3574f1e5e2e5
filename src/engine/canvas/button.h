#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"

namespace rm {

/// A plain button: a tap on it raises `onClick`. It tints its target graphic (by default the first one on its object)
/// while pressed or switched off; the tints multiply the colour the target had when the button was created. It does
/// not click when it, or a group above it, is not interactable.
class Button : public Component,
               public PointerPressHandler,
               public PointerReleaseHandler,
               public PointerEnterHandler,
               public PointerLeaveHandler,
               public PointerClickHandler {
public:
    Event<> onClick;
    Ref<Graphic> target;
    Color pressedTint = Color::Bytes(200, 200, 200);
    Color disabledTint = Color::Bytes(200, 200, 200, 128);

    bool IsInteractable() const;
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void ShowState();

    bool interactable = true;
    bool held = false;
    bool over = false;
    bool showedInteractable = true;  // Groups change without telling, so the look is checked each frame.
    Color restColor;
};

}  // namespace rm
