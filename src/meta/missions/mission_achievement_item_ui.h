#pragma once

#include "backend/records/title_records.h"
#include "engine/core/event.h"
#include "meta/missions/mission_row.h"

namespace rm {

class RewardSlot;

/// One row of the achievements: the goal of its current step, the progress towards it and the gems the step pays.
/// A row past its last step shows its collected look and no claim button.
class MissionAchievementItemUI final : public MissionRow<MissionAchievementItemUI> {
public:
    /// The gems the step pays: the slot shows their icon, and its description their amount.
    Ref<RewardSlot> rewardSlot;
    /// Nothing raises it: no step of an achievement is claimed from the screen.
    Event<Ref<MissionAchievementItemUI>> OnClaimButtonClicked;

    const ServerResponseModel::Achievement& GetAchievement() const { return achievement; }

    void Setup(const ServerResponseModel::Achievement& shown) { achievement = shown; }
    MissionAchievementItemUI& SetRewardHardCurrency(int amount);

private:
    ServerResponseModel::Achievement achievement;
};

}  // namespace rm
