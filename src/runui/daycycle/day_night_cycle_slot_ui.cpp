/*
 * Writes each display value straight to the canvas group, image or scene object that draws it,
 * with no clamping or animation, so callers choose the range and the timing.
 */
#include "runui/daycycle/day_night_cycle_slot_ui.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"

namespace rm {

DayNightCycleSlotUI& DayNightCycleSlotUI::SetCanvasGroupAlpha(float alpha) {
    canvasGroup->alpha = alpha;
    return *this;
}

DayNightCycleSlotUI& DayNightCycleSlotUI::SetFill(float amount) {
    fillImage->fillAmount = amount;
    return *this;
}

DayNightCycleSlotUI& DayNightCycleSlotUI::SetFillBarBackgroundCanvasGroupAlpha(float alpha) {
    fillBarBackgroundCanvasGroup->alpha = alpha;
    return *this;
}

DayNightCycleSlotUI& DayNightCycleSlotUI::SetIconImageScale(float scale) {
    iconImage->Object().SetLocalScale(scale);
    return *this;
}

DayNightCycleSlotUI& DayNightCycleSlotUI::SetIcon(const Sprite* icon) {
    iconImage->sprite = icon;
    // Switches the component off and leaves the scale alone, so a pop set earlier still holds.
    iconImage->SetEnabled(icon != nullptr);
    return *this;
}

}  // namespace rm
