/*
 * Caches the strip's layout on creation and puts its four slots back to their waiting look through
 * the slots' chained setters.
 */
#include "runui/daycycle/day_night_cycle_rotator_ui.h"

#include "engine/scene/rect_layout.h"
#include "runui/daycycle/day_night_cycle_slot_ui.h"

namespace rm {

void DayNightCycleRotatorUI::OnCreated() {
    rectTransform = Object().Layout();
}

void DayNightCycleRotatorUI::ResetToDefaultState() {
    slotNight->SetCanvasGroupAlpha(1).SetFill(0).SetFillBarBackgroundCanvasGroupAlpha(0);
    for (const Ref<DayNightCycleSlotUI>& slot : {slotMorning, slotAfternoon, slotEvening}) {
        slot->SetFill(0).SetIconImageScale(0);
    }
    // The evening's alone, since the cycle's morning fades this one in.
    slotEvening->SetFillBarBackgroundCanvasGroupAlpha(0);
}

}  // namespace rm
