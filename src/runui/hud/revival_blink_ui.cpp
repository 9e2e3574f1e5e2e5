/*
 * Shows an image at full white, fades it out and switches it off.
 */
#include "runui/hud/revival_blink_ui.h"

#include "engine/canvas/image.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace rm {

void RevivalBlinkUI::Animate() const {
    // Stops a flash still running, so its ending cannot switch off the new one.
    Tweens::Kill(*image);
    image->color = Color::White();
    image->SetEnabled(true);
    Tween::Fade(*image, 0, fadeSeconds).OnComplete([image = image] {
        image->SetEnabled(false);
        image->color = Color::White();
    });
}

}  // namespace rm
