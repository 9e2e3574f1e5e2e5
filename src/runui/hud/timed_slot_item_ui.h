#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;

/// One slot of the row of timed pick-ups: the pick-up's icon in a frame, with a bar of the time it has left. A
/// slot is free while its object is inactive.
class TimedSlotItemUI : public Component {
public:
    static constexpr float punchSeconds = 0.5f;
    static constexpr int punchVibrato = 10;
    static constexpr float hideSeconds = 0.1f;

    Ref<Image> frameImage;
    Ref<Image> icon;
    Ref<Image> fillBar;
    Vec3 punchScaleVector{0.2f};

    bool IsShown() const { return isShown; }
    /// With a pop; the icon stays as it was when `sprite` is null.
    void Show(const Sprite* sprite);
    void ShowNoAnimation(const Sprite* sprite);
    /// Shrinks away, then frees the slot.
    void Hide();
    void HideNoAnimation();
    /// From 0 to 1.
    virtual void UpdateBarValue(float currentPercentage);
    float GetBarValue() const;

private:
    void Appear(const Sprite* sprite);

    bool isShown = false;
};

}  // namespace rm
