#pragma once

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace rm {

class AudioCueSO;
class Image;
class Sprite;
class Text;

/// A button that looks held while a finger is down on it: other colours and sprite, a sound as it goes down. It
/// reports both edges and checks nothing else: not the mouse button, a drag, nor where the finger is.
class CustomButtonToggler final : public Component, public PointerPressHandler, public PointerReleaseHandler {
public:
    Color buttonTextPressedColor = Color::Bytes(0, 40, 80, 255);
    Color buttonImagePressedColor = Color::Bytes(66, 143, 221, 255);
    const Sprite* buttonPressedSprite = nullptr;
    Ref<AudioCueSO> buttonPressedAudio;
    Ref<Image> buttonImage;
    Ref<Text> buttonText;
    Event<> OnPressed;
    Event<> OnUnpressed;

    void OnPointerPress(const PointerEvent& event) override;
    void OnPointerRelease(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void ShowLook(const Sprite* sprite, Color imageColor, Color textColor);

    const Sprite* defaultButtonSprite = nullptr;
    Color defaultButtonImageColor;
    Color defaultButtonTextColor;
};

}  // namespace rm
