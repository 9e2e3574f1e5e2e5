#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace rm {

class CanvasGroup;

/// Fades the equipment slots back while something covers the hero, and in again after. Scenes wire the two calls.
class EquippedSlotsVisibilityController final : public Component {
public:
    Ref<CanvasGroup> cg;
    float fadeOutMin = 0.2f;
    float fadeOutDuration = 0.2f;
    float fadeInDuration = 0.2f;

    /// Each first ends the fade under way at once, without its callbacks.
    void HideSlots();
    void ShowSlots();

private:
    void FadeTo(float alpha, float duration);

    Tween fade;
};

}  // namespace rm
