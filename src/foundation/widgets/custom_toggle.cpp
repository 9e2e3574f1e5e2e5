/*
 * Keeps an on/off state and draws the sprite that matches it, with or without an event.
 */
#include "foundation/widgets/custom_toggle.h"

#include "engine/canvas/image.h"

namespace rm {

void CustomToggle::ToggleNoEventDispatch(bool value) {
    state = value;
    ShowSprite();
}

void CustomToggle::Toggle(bool value) {
    state = value;
    if (value) {
        OnToggleOn.Raise();
    } else {
        OnToggleOff.Raise();
    }
    // Drawn from `state` after the event, so a listener that sets the state back still leaves the
    // right sprite.
    ShowSprite();
}

void CustomToggle::ShowSprite() {
    targetImage->sprite = state ? onSprite : offSprite;
}

}  // namespace rm
