/*
 * Writes the gem amount in full digits, without abbreviation, and returns the row for chaining.
 */
#include "meta/missions/mission_achievement_item_ui.h"

#include <string>

#include "ui/progression/reward_slot.h"

namespace rm {

MissionAchievementItemUI& MissionAchievementItemUI::SetRewardHardCurrency(int amount) {
    rewardSlot->SetDescription(std::to_string(amount));
    return *this;
}

}  // namespace rm
