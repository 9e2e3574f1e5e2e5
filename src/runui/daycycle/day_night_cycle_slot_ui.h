#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rm {

class CanvasGroup;
class Image;
class Sprite;

/// One day stage on the day-cycle strip: the icon of the event planned for it, and a bar that fills as the stage
/// passes. Each setter changes one thing and answers the slot, so that calls chain.
class DayNightCycleSlotUI final : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> iconImage;
    Ref<Image> fillImage;
    Ref<CanvasGroup> fillBarBackgroundCanvasGroup;

    Image& IconImage() const { return *iconImage; }

    DayNightCycleSlotUI& SetCanvasGroupAlpha(float alpha);
    DayNightCycleSlotUI& SetFill(float amount);
    DayNightCycleSlotUI& SetFillBarBackgroundCanvasGroupAlpha(float alpha);
    DayNightCycleSlotUI& SetIconImageScale(float scale);
    /// None hides the icon rather than leave a blank square.
    DayNightCycleSlotUI& SetIcon(const Sprite* icon);
};

}  // namespace rm
