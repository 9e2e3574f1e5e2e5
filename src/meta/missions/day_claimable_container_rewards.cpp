/*
 * Matches entries to slots by index, so an entry without an item definition hides its own slot and
 * leaves a gap, and entries beyond the last slot are not drawn.
 */
#include "meta/missions/day_claimable_container_rewards.h"

#include "engine/scene/scene_object.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item_definition.h"
#include "items/item_slot_renderer.h"

namespace rm {

void DayClaimableContainerRewards::RenderInternalSlots(
    const std::vector<RewardDisplayBuilder::ItemDisplayInfo>& entries, const SlotRendered& onRendered) {
    for (std::size_t i = 0; i < itemDisplaySlots.size(); ++i) {
        ModularSceneObject& slot = *itemDisplaySlots[i];
        if (i >= entries.size() || !entries[i].itemDefinition) {
            slot.Object().SetActive(false);
            continue;
        }
        const RewardDisplayBuilder::ItemDisplayInfo& entry = entries[i];
        ItemSlotRenderer::Render(slot, *entry.itemDefinition, entry.amountMin.value_or(0));
        if (onRendered) onRendered(slot, entry);
        // Shown again last, since an earlier call may have hidden this slot.
        slot.Object().SetActive(true);
    }
}

}  // namespace rm
