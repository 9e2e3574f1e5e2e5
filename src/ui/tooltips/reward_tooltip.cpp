/*
 * Fills the reward panel's fixed set of slots from the entries that displayBuilder makes of the
 * reward, then starts the shared fade.
 */
#include "ui/tooltips/reward_tooltip.h"

#include <stdexcept>
#include <string>

#include "foundation/modules/modular_scene_object.h"
#include "items/item_slot_renderer.h"
#include "items/reward_display_builder.h"

namespace rm {

void RewardTooltip::Show(Vec3 position, const RewardTooltipData& data) {
    const auto& entries = displayBuilder->CreateItemDisplayInfos(data.reward);
    // Checked before a slot is touched, so a reward that is too large throws with the slots
    // unchanged.
    if (entries.size() > itemSlots.size()) {
        throw std::length_error("RewardTooltip has " + std::to_string(itemSlots.size()) + " slots for a reward of " +
                                std::to_string(entries.size()));
    }
    // Three entries after a reward of five would otherwise leave slots 3 and 4 showing the old
    // items.
    for (const Ref<ModularSceneObject>& slot : itemSlots) slot->Object().SetActive(false);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ModularSceneObject& slot = *itemSlots[i];
        ItemSlotRenderer::Render(slot, *entries[i].itemDefinition, entries[i].amountMin.value_or(0));
        slot.Object().SetActive(true);
    }
    FadeIn(position);
}

}  // namespace rm
