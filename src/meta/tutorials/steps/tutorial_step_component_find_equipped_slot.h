#pragma once

#include "meta/tutorials/steps/tutorial_step_component_after_seconds.h"

namespace rm {

class EquippedSlot;

/// Points at the worn piece of one of the hero's equipment slots, whose press opens that slot's pop-up. The step's
/// data names the slot by its equipment class ("gun"); an unknown class, or an empty slot, leaves nothing to point
/// at, and the step passes.
class TutorialStepComponentFindEquippedSlot final : public TutorialStepComponentAfterSeconds {
public:
    /// The slot widget of that class in the loaded scenes, inactive ones included; null when there is none.
    static Ref<EquippedSlot> FindSlotWidget(const std::string& slotClass);

private:
    void FindTarget() override;
};

}  // namespace rm
