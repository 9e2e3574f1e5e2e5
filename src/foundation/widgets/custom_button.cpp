/*
 * Turns pointer events into a scale animation and an accepted or denied click. Enter and leave
 * keep `isPointerOnButton`, which the release reads to decide whether it counts as a click.
 * Presets overwrite the button's state and look, while the caption in `currentText` stays.
 * `targetImage` must be set before a press or a preset is handled.
 */
#include "foundation/widgets/custom_button.h"

#include "engine/canvas/image.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/widgets/custom_button_presets.h"

namespace rm {

void CustomButton::OnCreated() {
    // A template may have written its caption on the label itself; either way the two agree from the start.
    if (currentText.empty() && mainText) currentText = mainText->Content();
    SetText(currentText);
}

// Takes its own copy, so callers here can pass `currentText` itself without it being moved onto
// itself.
void CustomButton::SetText(std::string text) {
    if (!mainText) return;
    currentText = std::move(text);
    mainText->SetText(currentText);
}

void CustomButton::SetTextActive(bool active) {
    if (mainText) mainText->Object().SetActive(active);
}

void CustomButton::ChangeConfigPreset(Ref<CustomButtonConfig> preset) {
    configPreset = preset;
    ApplyConfigPreset();
}

void CustomButton::ApplyConfigPreset() {
    if (!configPreset) return;
    // The preset replaces whatever `SetInteractable` and `SetDenyClick` had set. Without a preset
    // nothing changes.
    interactable = configPreset->interactable;
    denyClick = configPreset->denyClick;
    targetImage->sprite = configPreset->buttonSprite;
    if (!mainText) return;
    mainText->color = configPreset->mainTextColor;
    if (configPreset->mainTextFont) mainText->style.weight = *configPreset->mainTextFont;
    SetText(currentText);
}

void CustomButton::ApplySizePreset() {
    if (sizePreset) Object().Layout().SetSize(Vec2(sizePreset->width, sizePreset->height));
}

void CustomButton::OnPointerEnter(const PointerEvent&) {
    isPointerOnButton = true;
}

void CustomButton::OnPointerLeave(const PointerEvent& event) {
    // Cleared before the release is run, so that sliding off restores the scale but cannot click.
    isPointerOnButton = false;
    OnPointerRelease(event);
}

void CustomButton::OnPointerPress(const PointerEvent& event) {
    if (!interactable || event.dragging || !event.IsPrimary() || !animateOnPress) return;
    // Measured from the resting scale, not the present one: quick presses on a scale of 1 aim at
    // 0.95 each time, never at 0.95 of an already shrunk image.
    ScaleImageTo(RestScale() * pressedScale);
}

void CustomButton::OnPointerRelease(const PointerEvent& event) {
    if (!interactable) return;
    // Comes before the click checks, so a drag or another mouse button also brings the image back.
    if (animateOnPress) ScaleImageTo(RestScale());
    if (event.dragging || !isPointerOnButton || !event.IsPrimary()) return;
    if (denyClick) {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(onClickDenyAudioCue);
        onClickDeny.Raise();
    } else {
        if (AudioManager::instance) AudioManager::instance->PlayOneShot(onClickAcceptAudioCue);
        onClickAccept.Raise();
    }
}

Vec3 CustomButton::RestScale() {
    // Read before the first scale tween starts, since a later reading could catch the image half
    // shrunk.
    if (!originalScaleSet) {
        originalScale = targetImage->Object().LocalScale();
        originalScaleSet = true;
    }
    return originalScale;
}

void CustomButton::ScaleImageTo(Vec3 scale) {
    // A release during the press's shrink takes over from it rather than fighting it.
    scaleTween.Kill();
    scaleTween = Tween::Scale(targetImage->Object(), scale, scaleSeconds).SetUnscaled();
}

}  // namespace rm
