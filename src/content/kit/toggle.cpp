/*
 * Holds a switch's state and redraws it before telling listeners.
 */
#include "content/kit/toggle.h"

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"

namespace rm::kit {

void Toggle::SetOn(bool value) {
    // A new toggle is off, so `SetOn(false)` on it neither redraws nor raises `onChanged`.
    if (value == on) return;
    on = value;
    Show();
    onChanged.Raise(on);
}

void Toggle::Show() {
    image->sprite = &Sprite::Get(on ? "ui/toggle_on" : "ui/toggle_off");
}

}  // namespace rm::kit
