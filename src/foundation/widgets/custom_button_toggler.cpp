/*
 * Swaps a button between a pressed look and the look it had when created, and raises an event at
 * each edge. No pressed state is kept, so every release restores the look and reports.
 */
#include "foundation/widgets/custom_button_toggler.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"

namespace rm {

void CustomButtonToggler::OnCreated() {
    // The image and label must be set by now. Colours or sprites changed later are lost at the
    // next release, which restores these.
    defaultButtonSprite = buttonImage->sprite;
    defaultButtonImageColor = buttonImage->color;
    defaultButtonTextColor = buttonText->color;
}

void CustomButtonToggler::OnPointerPress(const PointerEvent&) {
    ShowLook(buttonPressedSprite, buttonImagePressedColor, buttonTextPressedColor);
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(buttonPressedAudio);
    OnPressed.Raise();
}

void CustomButtonToggler::OnPointerRelease(const PointerEvent&) {
    ShowLook(defaultButtonSprite, defaultButtonImageColor, defaultButtonTextColor);
    OnUnpressed.Raise();
}

void CustomButtonToggler::ShowLook(const Sprite* sprite, Color imageColor, Color textColor) {
    buttonText->color = textColor;
    buttonImage->color = imageColor;
    buttonImage->sprite = sprite;
}

}  // namespace rm
