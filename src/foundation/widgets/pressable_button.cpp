/*
 * Drives a latching button from pointer events, with two images of which ShowPressedImage turns
 * one on and the other off. A press changes only the look; the release decides, and either latches
 * the button and raises `onPressed` or puts the unpressed image back. Once latched, presses and
 * releases are ignored until `Unpress`.
 */
#include "foundation/widgets/pressable_button.h"

#include "engine/canvas/image.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"

namespace rm {

void PressableButton::OnCreated() {
    // A template may have written its captions on the labels themselves.
    if (currentPressedText.empty() && pressedText) currentPressedText = pressedText->Content();
    // A caption set before creation is not empty here, so it wins over the label's own text.
    if (currentUnpressedText.empty() && unpressedText) currentUnpressedText = unpressedText->Content();
    SetPressedText(currentPressedText);
    SetUnpressedText(currentUnpressedText);
}

void PressableButton::SetPressedText(std::string text) {
    if (!pressedText) return;
    currentPressedText = std::move(text);
    pressedText->SetText(currentPressedText);
}

void PressableButton::SetUnpressedText(std::string text) {
    if (!unpressedText) return;
    currentUnpressedText = std::move(text);
    unpressedText->SetText(currentUnpressedText);
}

// Raises no event and leaves the captions alone; the next press rewrites the pressed label.
void PressableButton::Unpress() {
    ShowPressedImage(false);
    isPressed = false;
}

void PressableButton::ChangePressableButtonConfig(const PressableButtonConfig& config) {
    targetPressedImage->sprite = config.pressedSprite;
    targetUnpressedImage->sprite = config.unpressedSprite;
}

void PressableButton::ResetFillState() {
    fillImage->fillAmount = 0;
    fillImage->color = Color::White();
}

void PressableButton::OnPointerEnter(const PointerEvent&) {
    isPointerOnButton = true;
}

void PressableButton::OnPointerLeave(const PointerEvent& event) {
    isPointerOnButton = false;
    // The flag must be cleared first: it sends the release into its cancelling branch, where
    // otherwise sliding off could count as a tap.
    OnPointerRelease(event);
}

void PressableButton::OnPointerPress(const PointerEvent& event) {
    if (isPressed || event.dragging || !event.IsPrimary()) return;
    // The caption stays the unpressed one while the finger is down.
    if (pressedText) pressedText->SetText(currentUnpressedText);
    ShowPressedImage(true);
}

void PressableButton::OnPointerRelease(const PointerEvent& event) {
    if (isPressed) return;
    if (event.dragging || !isPointerOnButton || !event.IsPrimary()) {
        ShowPressedImage(false);
        return;
    }
    Device::Get<DeviceServices>().TapHaptic();
    ShowPressedImage(true);
    if (pressedText) pressedText->SetText(currentPressedText);
    // Latched before the event is raised, so a listener sees `IsPressed()` as true and may call
    // `Unpress` without having it overwritten.
    isPressed = true;
    if (AudioManager::instance) AudioManager::instance->PlayOneShot(onPressAudioCue);
    onPressed.Raise();
}

void PressableButton::ShowPressedImage(bool pressed) {
    targetPressedImage->Object().SetActive(pressed);
    targetUnpressedImage->Object().SetActive(!pressed);
}

}  // namespace rm
