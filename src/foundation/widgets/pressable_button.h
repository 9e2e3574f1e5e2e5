#pragma once

#include <string>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class Image;
class Sprite;
class Text;

/// The two sprites of a pressable button.
class PressableButtonConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    const Sprite* unpressedSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
};

/// A latch: the first accepted tap presses it for good, until `Unpress` sets it up again. The day-event screens of
/// a run use it for their one-shot choices. While the finger is down it shows the pressed image with the unpressed
/// caption; a finger that drags, slides off or is not the primary button lets it back up.
class PressableButton final : public Component,
                              public PointerPressHandler,
                              public PointerReleaseHandler,
                              public PointerLeaveHandler,
                              public PointerEnterHandler {
public:
    Ref<Image> targetPressedImage;
    Ref<Text> pressedText;
    Ref<AudioCueSO> onPressAudioCue;
    Ref<Image> targetUnpressedImage;
    Ref<Text> unpressedText;
    /// Filled by the screens that use the button.
    Ref<Image> fillImage;
    Event<> onPressed;

    const std::string& CurrentPressedText() const { return currentPressedText; }
    const std::string& CurrentUnpressedText() const { return currentUnpressedText; }
    /// Without the label nothing changes, and nothing is remembered.
    void SetPressedText(std::string text);
    void SetUnpressedText(std::string text);
    bool IsPressed() const { return isPressed; }

    void Unpress();
    void ChangePressableButtonConfig(const PressableButtonConfig& config);
    void ResetFillState();

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;
    void OnPointerLeave(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void ShowPressedImage(bool pressed);

    std::string currentPressedText;
    std::string currentUnpressedText;
    bool isPointerOnButton = false;
    bool isPressed = false;
};

}  // namespace rm
