#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class Image;
class PressableButton;
class RectLayout;
class Sprite;

/// A small panel with one button that opens a container, sliding up into view and down out of it. Nothing in the
/// run drives it by itself; a scene may wire it.
class ContainerEventUI final : public Component {
public:
    static constexpr float shownY = 176;
    static constexpr float hiddenY = -176;
    static constexpr float openSeconds = 0.15f;
    static constexpr float dismissSeconds = 0.1f;

    Ref<RectLayout> commonFramer;
    Ref<Image> containerImage;
    Ref<RectLayout> openContainerFramer;
    Ref<PressableButton> openContainerPressableButton;

    /// The container's picture stays as authored.
    void OpenContainer(const Sprite* sprite);
    Tween ShowOpenContainerButton(float duration);
    void Dismiss();
    Tween HideOpenChestButton(float duration);
    void ResetButtonState() {}
    PressableButton& OpenContainerPressableButton() const { return *openContainerPressableButton; }
};

}  // namespace rm
