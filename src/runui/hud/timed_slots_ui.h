#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace rm {

class TimedSlotItemUI;

/// The row of timed pick-up slots: whoever shows a timed pick-up takes the first free slot.
class TimedSlotsUI final : public Component {
public:
    static inline Ref<TimedSlotsUI> instance;

    std::vector<Ref<TimedSlotItemUI>> pickupSlots;

    /// The first free slot, or none.
    Ref<TimedSlotItemUI> GetPickupSlot() const;
    /// Its index, or -1.
    int GetFreePickupSlotID() const;
    const std::vector<Ref<TimedSlotItemUI>>& GetPickupSlots() const { return pickupSlots; }

private:
    void OnCreated() override { instance = this; }
};

}  // namespace rm
