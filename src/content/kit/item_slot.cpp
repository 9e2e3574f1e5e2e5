/*
 * Turns a tier number into a slot's frame, icon and corner number.
 */
#include "content/kit/item_slot.h"

#include <algorithm>
#include <string>

#include "engine/canvas/image.h"
#include "engine/render/sprite.h"
#include "engine/text/text.h"

namespace rm::kit {

void ItemSlot::SetTier(int value) {
    // Clamped before the sprite name is built from it: 9 becomes 6 and loads "ui/slot_tier6".
    tier = std::clamp(value, 0, highestTier);
    frame->sprite = &Sprite::Get(tier == 0 ? "ui/slot_empty" : "ui/slot_tier" + std::to_string(tier));
    icon->Object().SetActive(tier > 0);
    number->Object().SetActive(tier > 0);
    number->SetText(std::to_string(tier));
}

}  // namespace rm::kit
