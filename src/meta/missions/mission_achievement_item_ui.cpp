#include "meta/missions/mission_achievement_item_ui.h"

#include "foundation/constants.h"
#include "foundation/modules/modular_scene_object.h"
#include "items/item.h"
#include "items/item_slot_renderer.h"
#include "items/virtual_currency_to_item_id_mapper.h"

namespace rm {

MissionAchievementItemUI& MissionAchievementItemUI::SetRewardHardCurrency(int amount) {
    const Item* gems = Item::Get(VirtualCurrencyToItemIdMapper::Get(Constants::HARD_CURRENCY));
    if (gems && rewardSlot) ItemSlotRenderer::Render(*rewardSlot, *gems->Definition(), amount);
    return *this;
}

}  // namespace rm
