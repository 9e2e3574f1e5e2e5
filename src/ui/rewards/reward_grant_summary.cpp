/*
 * Turns a grant into a flat list of cards, pairs each card with a slot, and stamps the slots at
 * once or in sequence. Both display methods begin with Assign, which rebuilds the stored pairs
 * that ForeachRollDisplayed later walks. Whether an item stacks decides both how many cards it
 * gets and which pool its slot comes from, so the two steps must use the same definition.
 */
#include "ui/rewards/reward_grant_summary.h"

#include <stdexcept>

#include "engine/tween/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_slot_renderer.h"
#include "items/virtual_currency_to_item_id_mapper.h"

namespace rm {
namespace {

// Throws with the id in the message, rather than letting an unknown item be dereferenced as null.
const ItemDefinition& DefinitionOf(const std::string& itemId) {
    const Item* item = Item::Get(itemId);
    if (!item) throw std::invalid_argument("No item is registered as '" + itemId + "'");
    return *item->Definition();
}

}  // namespace

std::vector<RollDisplay> RewardGrantSummary::BuildGrantResultRollDisplayList(
    const RewardSystem::GrantResult& grantResult) {
    std::vector<RollDisplay> cards;
    for (const auto& [code, amount] : grantResult.virtualCurrencies) {
        cards.emplace_back(VirtualCurrencyToItemIdMapper::Get(code), DisplayType::VIRTUAL_CURRENCY, amount);
    }
    for (const auto& [code, amount] : grantResult.energies) {
        cards.emplace_back(VirtualCurrencyToItemIdMapper::Get(code), DisplayType::ENERGY, amount);
    }
    for (const auto& [itemId, amount] : grantResult.items) {
        // 500 of a stackable item make one card of 500, while 3 of a single item make three cards
        // of 1. An amount of 0 gives no card for a single item, but still one for a stack.
        if (DefinitionOf(itemId).Stackable()) {
            cards.emplace_back(itemId, DisplayType::ITEM, amount);
            continue;
        }
        for (int unit = 0; unit < amount; ++unit) cards.emplace_back(itemId, DisplayType::ITEM, 1);
    }
    return cards;
}

void RewardGrantSummary::Display(const std::vector<RollDisplay>& cards, const DisplayCallback& onDisplayItem) {
    Assign(cards);
    for (const Shown& shown : rollsDisplaying) {
        Stamp(shown, 1);
        // Called after the stamp, so the callback gets a slot already rendered, visible and at
        // full scale.
        if (onDisplayItem) onDisplayItem(shown.first, *shown.second);
    }
}

// Slots are assigned during this call, but each one is rendered and shown only when the sequence
// reaches it.
Sequence RewardGrantSummary::DOAnimatedDisplay(const std::vector<RollDisplay>& cards) {
    Assign(cards);
    Sequence sequence = Sequence::Create(this);
    for (const Shown& shown : rollsDisplaying) {
        // The pair is captured by value: the callback runs after this loop, and a later display
        // may have cleared the stored list by then.
        sequence.AppendCallback([shown] { Stamp(shown, stampScale); });
        // The slot shrinks from scale 2 to 1 in 0.1 s, then sounds and waits 0.05 s. Four cards
        // take 0.6 s, the last gap included.
        sequence.Append(Tween::Scale(shown.second->Object(), 1, stampSeconds));
        sequence.AppendCallback([this] {
            if (AudioManager::instance && itemStampAudio) AudioManager::instance->PlayOneShot(itemStampAudio);
        });
        sequence.AppendInterval(stampGapSeconds);
    }
    return sequence;
}

void RewardGrantSummary::ForeachRollDisplayed(const DisplayCallback& callback) const {
    if (!callback) return;
    for (const auto& [card, slot] : rollsDisplaying) callback(card, *slot);
}

void RewardGrantSummary::Assign(const std::vector<RollDisplay>& cards) {
    rollsDisplaying.clear();
    std::size_t stackable = 0;
    std::size_t single = 0;
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const bool stacks = DefinitionOf(cards[index].itemID).Stackable();
        auto& pool = stacks ? itemSlotsStackable : itemSlotsNonStackableClean;
        // A reference, so that taking a slot below advances the counter of the right pool. For
        // stack, single, stack the slots are stackable 0, single 0 and stackable 1, at places 0, 1
        // and 2 in the layout.
        std::size_t& next = stacks ? stackable : single;
        if (next >= pool.size()) {
            throw std::length_error("'" + Object().name + "' has " + std::to_string(pool.size()) + " slots for " +
                                    (stacks ? "stacks" : "single items") + ", too few for this grant");
        }
        const Ref<ModularSceneObject>& slot = pool[next++];
        slot->Object().SetSiblingIndex(static_cast<int>(index));
        rollsDisplaying.emplace_back(cards[index], slot);
    }
    // Each counter now holds the number of slots used, which is also the index of the first free
    // one.
    for (std::size_t i = stackable; i < itemSlotsStackable.size(); ++i)
        itemSlotsStackable[i]->Object().SetActive(false);
    for (std::size_t i = single; i < itemSlotsNonStackableClean.size(); ++i) {
        itemSlotsNonStackableClean[i]->Object().SetActive(false);
    }
}

void RewardGrantSummary::Stamp(const Shown& shown, float scale) {
    const auto& [card, slot] = shown;
    // Filled and scaled before it is activated, so that the slot never appears with its previous
    // content.
    ItemSlotRenderer::Render(*slot, DefinitionOf(card.itemID), card.amount);
    slot->Object().SetLocalScale(scale);
    slot->Object().SetActive(true);
}

}  // namespace rm
