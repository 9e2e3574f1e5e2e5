/*
 * Searches the slots in order for an inactive object and reserves nothing, so calls repeated
 * before the slot is shown return the same one.
 */
#include "runui/hud/timed_slots_ui.h"

#include "runui/hud/timed_slot_item_ui.h"

namespace rm {

Ref<TimedSlotItemUI> TimedSlotsUI::GetPickupSlot() const {
    const int id = GetFreePickupSlotID();
    return id < 0 ? nullptr : pickupSlots[static_cast<std::size_t>(id)];
}

int TimedSlotsUI::GetFreePickupSlotID() const {
    for (std::size_t i = 0; i < pickupSlots.size(); ++i) {
        if (!pickupSlots[i]->Object().IsActiveSelf()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace rm
