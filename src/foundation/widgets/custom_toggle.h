#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;

/// An on/off switch drawn with two sprites. It takes no pointer events itself: a button's click calls `Toggle`.
class CustomToggle final : public Component {
public:
    const Sprite* offSprite = nullptr;
    const Sprite* onSprite = nullptr;
    Ref<Image> targetImage;
    bool initialState = false;
    Event<> OnToggleOn;
    Event<> OnToggleOff;

    bool State() const { return state; }
    /// Shows a state without telling anyone: for a screen that reads the state from elsewhere.
    void ToggleNoEventDispatch(bool value);
    void Toggle() { Toggle(!state); }
    /// Raises its event even when the state was already `value`.
    void Toggle(bool value);

private:
    void OnCreated() override { ToggleNoEventDispatch(initialState); }
    void ShowSprite();

    bool state = false;
};

}  // namespace rm
