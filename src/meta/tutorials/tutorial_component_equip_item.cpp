/*
 * Searches the equipped slots, inactive ones included, and at the first that holds an item records
 * the tutorial complete and refuses the start; otherwise allows it.
 */
#include "meta/tutorials/tutorial_component_equip_item.h"

#include "engine/scene/scenes.h"
#include "ui/equipment/equipped_slot.h"

namespace rm {

bool TutorialComponentEquipItem::CanSafelyStart() {
    for (const Ref<EquippedSlot>& slot : Scenes::FindAll<EquippedSlot>(Search::IncludeInactive)) {
        const PlayerLoadoutInfo::EquippedSlot* worn = slot->PlayerEquippedSlot();
        if (worn && worn->HasItemEquipped()) {
            CompleteTutorial();
            return false;
        }
    }
    return true;
}

}  // namespace rm
