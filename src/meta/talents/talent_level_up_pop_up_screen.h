#pragma once

#include <array>

#include "backend/records/talent_config.h"
#include "ui/popups/pop_up_screen.h"

namespace rm {

class StatContainerSO;
class StatTypeSO;
class Text;

/// Presents a finished talent tier: its name and the next one's, and for attack, health and defense the hero's value
/// before and after the tier's bonus, and the bonus. The hero's stats have taken the bonus by the time it shows.
/// Like the talent pop-up, it cannot be dismissed until its intro has called `EnableAndAnimateGuideText` and a short
/// moment has passed.
class TalentLevelUpPopUpScreen final : public PopUpScreen {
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

    Ref<Text> currentTierTitle;
    Ref<Text> newTierTitle;
    Ref<StatContainerSO> playerStatContainer;
    /// Attack, health and defense, in that order.
    std::array<StatRow, 3> statRows;
    Ref<Text> guideText;

    bool CanDismiss() const { return canDismiss; }

    void OnShow(const std::any& parameter) override;
    void OnTouchBackground() override;
    /// The end of the intro clip.
    void EnableAndAnimateGuideText();

private:
    void ShowStat(const StatRow& row, int bonus) const;

    InfoParams infoParams;
    bool canDismiss = false;
};

}  // namespace rm
