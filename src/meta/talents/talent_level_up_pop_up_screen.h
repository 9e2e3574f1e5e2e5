#pragma once

#include <array>

#include "backend/records/talent_config.h"
#include "meta/talents/talent_pop_up_screen.h"

namespace rm {

class StatContainerSO;
class StatTypeSO;
class Text;

/// Presents a finished talent tier: its name and the next one's, and for attack, health and defense the hero's value
/// before and after the tier's bonus, and the bonus. The hero's stats have taken the bonus by the time it shows.
class TalentLevelUpPopUpScreen final : public TalentPopUpScreen {
public:
    struct InfoParams {
        /// The tier just finished, and the one now current.
        ServerResponseModel::TalentConfig::Tier currentTier;
        ServerResponseModel::TalentConfig::Tier newCurrentTier;
    };

    /// The labels of one stat's row.
    struct StatRow {
        Ref<StatTypeSO> statType;
        Ref<Text> before;
        Ref<Text> after;
        Ref<Text> added;
    };

    static constexpr float guideDelaySeconds = 0.3f;

    TalentLevelUpPopUpScreen() : TalentPopUpScreen(guideDelaySeconds) {}

    Ref<Text> currentTierTitle;
    Ref<Text> newTierTitle;
    Ref<StatContainerSO> playerStatContainer;
    /// Attack, health and defense, in that order.
    std::array<StatRow, 3> statRows;

    void OnShow(const std::any& parameter) override;

private:
    void ShowStat(const StatRow& row, int bonus) const;

    InfoParams infoParams;
};

}  // namespace rm
