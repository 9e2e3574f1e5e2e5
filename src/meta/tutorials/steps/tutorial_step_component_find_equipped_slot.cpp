/*
 * Picks the highlight target for a worn piece of equipment. `FindTarget` takes the slot class from
 * the step's data, finds the widget of that class, and hands the frame of its item slot to the
 * highlighter's config.
 */
#include "meta/tutorials/steps/tutorial_step_component_find_equipped_slot.h"

#include "engine/scene/scenes.h"
#include "foundation/modules/go_module.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "ui/equipment/equipped_slot.h"

namespace rm {

Ref<EquippedSlot> TutorialStepComponentFindEquippedSlot::FindSlotWidget(const std::string& slotClass) {
    // If several widgets share the class, the first one found wins.
    for (const Ref<EquippedSlot>& slot : Scenes::FindAll<EquippedSlot>(Search::IncludeInactive)) {
        if (slot->_equippedSlotClass == slotClass) return slot;
    }
    return nullptr;
}

void TutorialStepComponentFindEquippedSlot::FindTarget() {
    // Target and id are both cleared first, so that a failed lookup below leaves no earlier target
    // to be highlighted by mistake.
    highlighterConfig.targetObject = nullptr;
    objectToHighlightId.clear();
    const Ref<EquippedSlot> slot = FindSlotWidget(DataText());
    if (!slot || !slot->ItemSlotEquipped()) return;
    if (const Ref<GOModule> frame = slot->ItemSlotEquipped()->GetModule<GOModule>(ItemSlotRenderer::ID_FRAME_CB)) {
        highlighterConfig.targetObject = &frame->Object();
        // The frame of an item slot may carry either kind of button.
        highlighterConfig.type = HighlightItemUI::ButtonTypeOf(frame->Object());
    }
}

}  // namespace rm
