#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class AudioCueSO;
class CustomButtonConfig;
class CustomButtonSize;
class Image;
class Text;

/// The button of every screen. A press shrinks its image a little and a release brings it back, on real time, so a
/// paused game still answers. Lifting the finger on it clicks: a denied click when `denyClick` is set (the player
/// cannot afford or may not do it), an accepted one otherwise, each with its own sound and event. A drag that began
/// on it, a finger that slid off, or a mouse button other than the primary never clicks.
class CustomButton final : public Component,
                           public PointerPressHandler,
                           public PointerReleaseHandler,
                           public PointerLeaveHandler,
                           public PointerEnterHandler {
public:
    static constexpr float pressedScale = 0.95f;
    static constexpr float scaleSeconds = 0.1f;

    Ref<Image> targetImage;
    Ref<Text> mainText;
    Ref<CustomButtonConfig> configPreset;
    Ref<CustomButtonSize> sizePreset;
    bool animateOnPress = true;
    bool interactable = true;
    bool denyClick = false;
    Ref<AudioCueSO> onClickAcceptAudioCue;
    Ref<AudioCueSO> onClickDenyAudioCue;
    Event<> onClickAccept;
    Event<> onClickDeny;

    const std::string& CurrentText() const { return currentText; }
    void SetCurrentText(std::string text) { SetText(std::move(text)); }
    /// Without a label nothing changes, not even `CurrentText`.
    void SetText(std::string text);
    void SetTextActive(bool active);

    void ChangeConfigPreset(Ref<CustomButtonConfig> preset);
    void ApplyConfigPreset();
    void ApplySizePreset();
    void ChangeOnClickAcceptAudio(Ref<AudioCueSO> audio) { onClickAcceptAudioCue = audio; }
    void ChangeOnClickDenyAudio(Ref<AudioCueSO> audio) { onClickDenyAudioCue = audio; }
    void SetInteractable(bool value) { interactable = value; }
    void SetDenyClick(bool value) { denyClick = value; }
    Image& GetImage() const { return *targetImage; }

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    void OnCreated() override;
    /// The scale the image returns to: the one it had at the first press or release, for the button's lifetime.
    Vec3 RestScale();
    void ScaleImageTo(Vec3 scale);

    std::string currentText;
    bool isPointerOnButton = false;
    Vec3 originalScale{1};
    bool originalScaleSet = false;
    Tween scaleTween;
};

}  // namespace rm
