#pragma once

#include "engine/scene/component.h"
#include "profile/inventory.h"

namespace rm {

/// Counts the tier-three and tier-four equipment the player gains toward the missions, piece by piece, whether it
/// comes as a new item or onto a stack already owned. Lives on the persistent global-systems object.
class ItemMissionTracker final : public Component {
private:
    void OnCreated() override;

    void OnNewItemAdded(const Inventory::ItemPtr& item);
    void OnItemQuantityChanged(const Inventory::ItemPtr& item, int previous, int current);
};

}  // namespace rm
