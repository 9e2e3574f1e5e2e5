/*
 * Shows an unworn piece with the level and stat its category's loadout slot would give it, and
 * passes a press of the equip button to the opener's callback.
 */
#include "ui/equipment/slot_info_unequipped_pop_up_screen.h"

#include <stdexcept>

#include "foundation/widgets/custom_button.h"
#include "items/item.h"
#include "profile/player_information.h"

namespace rm {

void SlotInfoUnequippedPopUpScreen::OnShow(const std::any& parameter) {
    // The pointer form of any_cast gives null for another type instead of throwing bad_any_cast,
    // so the error can name this screen.
    const auto* params = std::any_cast<InfoParams>(&parameter);
    if (!params) throw std::invalid_argument("SlotInfoUnequippedPopUpScreen is shown with its own InfoParams");
    infoParams = *params;
    const ItemDefinitionEquipment& definition = EquipmentOf(infoParams.item);
    const PlayerLoadoutInfo::EquippedSlot* slot =
        PlayerInformation::loadout->GetEquippedSlot(infoParams.item->Category());
    // Without a slot the piece counts as level 0, shown as 1.
    const int level = slot ? slot->Level() : 0;
    ShowLevel(level + 1);
    ShowStat(definition, level);
    equipButton->Object().SetActive(static_cast<bool>(infoParams.OnEquip));
    ShowItem(definition);
    PopUpScreen::OnShow(parameter);
}

void SlotInfoUnequippedPopUpScreen::Equip() {
    if (infoParams.OnEquip) infoParams.OnEquip();
}

}  // namespace rm
