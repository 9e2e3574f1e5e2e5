/*
 * Stretches a white image over the box, disabled and deaf to taps, and hands it to the
 * RevivalBlinkUI beside it.
 */
#include "content/gameplay/revival_blink.h"

#include "engine/canvas/image.h"
#include "runui/hud/revival_blink_ui.h"

namespace rm {

RevivalBlinkUI& BuildRevivalBlink(Builder box) {
    Image& flash = box.Stretch().Add<Image>();
    flash.color = Color::White();
    flash.raycastTarget = false;
    flash.SetEnabled(false);
    auto& blink = box.Add<RevivalBlinkUI>();
    blink.image = &flash;
    return blink;
}

}  // namespace rm
