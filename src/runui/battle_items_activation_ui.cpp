/*
 * Deals the fight's skill casters out to the bar's authored slots in map order, then refreshes the
 * cooldown shade of the filled ones on every update. `Initialize` rebuilds the active list from
 * empty, and `OnUpdate` walks only that list, so slots it hid get no cooldown updates.
 */
#include "runui/battle_items_activation_ui.h"

#include <fmt/format.h>

#include <stdexcept>

#include "merge/active_merge_item.h"
#include "runui/battle_item_activation.h"

namespace rm {

void BattleItemsActivationUI::Initialize(const CasterMap& casters) {
    activeBattleItemActivations.clear();
    std::size_t slot = 0;
    for (const auto& [item, caster] : casters) {
        // With five casters and four slots the fifth is dropped here; without this stop the index
        // below would run past the slot list.
        if (slot == battleItemActivations.size()) break;
        BattleItemActivation& activation = *battleItemActivations[slot++];
        activation.Initialize(*item, *caster);
        activation.SetFrameSprite(GetSpriteFromTier(item->tier));
        activation.Object().SetActive(true);
        activeBattleItemActivations.emplace_back(&activation);
    }
    // `slot` stands at the first unused place: two casters and four slots hide slots 2 and 3.
    for (; slot < battleItemActivations.size(); ++slot) battleItemActivations[slot]->Object().SetActive(false);
}

const Sprite* BattleItemsActivationUI::GetSpriteFromTier(MergeableMergeItem::Tier tier) const {
    switch (tier) {
        case MergeableMergeItem::Tier::One: return tierOneRarityFrameSprite;
        case MergeableMergeItem::Tier::Two: return tierTwoRarityFrameSprite;
        case MergeableMergeItem::Tier::Three: return tierThreeRarityFrameSprite;
        case MergeableMergeItem::Tier::Four: return tierFourRarityFrameSprite;
    }
    throw std::logic_error(fmt::format("No frame for item tier {}", static_cast<int>(tier)));
}

void BattleItemsActivationUI::OnUpdate() {
    for (const Ref<BattleItemActivation>& activation : activeBattleItemActivations) activation->UpdateCurrentCooldown();
}

}  // namespace rm
