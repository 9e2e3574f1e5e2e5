#include "profile/item_mission_tracker.h"

#include <optional>

#include "items/item.h"
#include "profile/mission_manager.h"

namespace rm {

namespace {

using ServerResponseModel::MissionAction;

/// The mission that gaining this item counts toward, if any: equipment of exactly tier three or four.
std::optional<MissionAction> EquipmentAction(const std::string& itemId) {
    const Item* item = Item::Get(itemId);
    if (!item) return std::nullopt;
    const auto* equipment = dynamic_cast<const ItemDefinitionEquipment*>(item->Definition().Get());
    if (!equipment) return std::nullopt;
    if (equipment->GetTier() == Tier::T4) return MissionAction::GET_EQUIPMENT_T4;
    if (equipment->GetTier() == Tier::T3) return MissionAction::GET_EQUIPMENT_T3;
    return std::nullopt;
}

}  // namespace

void ItemMissionTracker::OnCreated() {
    Inventory::OnNewItemAdded.Add(this, &ItemMissionTracker::OnNewItemAdded);
    Inventory::Item::OnItemQuantityChanged.Add(this, &ItemMissionTracker::OnItemQuantityChanged);
}

void ItemMissionTracker::OnNewItemAdded(const Inventory::ItemPtr& item) {
    const std::optional<MissionAction> action = EquipmentAction(item->Id());
    // A new stack is as many pieces as it holds; one without a count is one piece.
    if (action) MissionManager::AddValue(*action, item->Quantity() > 0 ? item->Quantity() : 1);
}

void ItemMissionTracker::OnItemQuantityChanged(const Inventory::ItemPtr& item, int previous, int current) {
    if (current <= previous) return;
    if (const std::optional<MissionAction> action = EquipmentAction(item->Id())) {
        MissionManager::AddValue(*action, current - previous);
    }
}

}  // namespace rm
