/*
 * Settles the tutorial as complete if a slot is above level 0; otherwise allows the start only
 * when the open pop-up's slot can be levelled.
 */
#include "meta/tutorials/tutorial_component_level_up_item.h"

#include "engine/scene/scenes.h"
#include "ui/equipment/equipped_slot.h"
#include "ui/equipment/slot_info_equipped_pop_up_screen.h"

namespace rm {

bool TutorialComponentLevelUpItem::CanSafelyStart() {
    const std::vector<Ref<EquippedSlot>> slots = Scenes::FindAll<EquippedSlot>(Search::IncludeInactive);
    for (const Ref<EquippedSlot>& slot : slots) {
        const PlayerLoadoutInfo::EquippedSlot* worn = slot->PlayerEquippedSlot();
        if (worn && worn->Level() > 0) {
            CompleteTutorial();
            return false;
        }
    }
    const Ref<SlotInfoEquippedPopUpScreen> popUp = Scenes::FindFirst<SlotInfoEquippedPopUpScreen>();
    const PlayerLoadoutInfo::EquippedSlot* shown = popUp ? popUp->LoadoutEquippedSlot() : nullptr;
    if (!shown) return false;
    for (const Ref<EquippedSlot>& slot : slots) {
        // Compared by address: the pop-up and the slot widget must point at the same loadout
        // entry, not merely equal ones.
        if (slot->PlayerEquippedSlot() == shown) return slot->CanLevelUp();
    }
    return false;
}

}  // namespace rm
