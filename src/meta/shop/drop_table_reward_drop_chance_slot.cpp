/*
 * Writes values straight into the row's texts and picture, which must be assigned before a setter
 * runs. SetActive returns nothing, so it can only end a chain of setters.
 */
#include "meta/shop/drop_table_reward_drop_chance_slot.h"

#include "engine/canvas/image.h"
#include "engine/text/text.h"

namespace rm {

DropTableRewardDropChanceSlot& DropTableRewardDropChanceSlot::SetQuantity(std::string text) {
    quantityText->SetText(std::move(text));
    return *this;
}

DropTableRewardDropChanceSlot& DropTableRewardDropChanceSlot::SetChance(std::string text) {
    chanceText->SetText(std::move(text));
    return *this;
}

DropTableRewardDropChanceSlot& DropTableRewardDropChanceSlot::SetIconSprite(const Sprite* sprite) {
    iconImage->sprite = sprite;
    return *this;
}

void DropTableRewardDropChanceSlot::SetActive(bool active) {
    Object().SetActive(active);
}

}  // namespace rm
