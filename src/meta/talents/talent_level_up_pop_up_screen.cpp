/*
 * Shows the finished tier beside the new one and works each stat's old value back from the current
 * one.
 */
#include "meta/talents/talent_level_up_pop_up_screen.h"

#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"
#include "stats/stat_container_so.h"

namespace rm {

void TalentLevelUpPopUpScreen::OnShow(const std::any& parameter) {
    if (const auto* params = std::any_cast<InfoParams>(&parameter)) {
        infoParams = *params;
        currentTierTitle->SetText(infoParams.currentTier.GetTitleLocalized());
        newTierTitle->SetText(infoParams.newCurrentTier.GetTitleLocalized());
        const auto& bonus = infoParams.currentTier.tierUpStats;
        // This order must match statRows, since the loop pairs them by index.
        const std::array<int, 3> bonuses{bonus.attack, bonus.health, bonus.defense};
        for (std::size_t stat = 0; stat < statRows.size(); ++stat) ShowStat(statRows[stat], bonuses[stat]);
    }
    PopUpScreen::OnShow(parameter);
}

void TalentLevelUpPopUpScreen::ShowStat(const StatRow& row, int bonus) const {
    const float value = playerStatContainer->GetStatByType(row.statType).CurrentValue();
    // The stat already holds the bonus, so the old value is found by subtraction: 150 now with a
    // bonus of 20 shows 130, 150 and "+20".
    row.before->SetText(NumberAbbreviationFormatter::Format(value - static_cast<float>(bonus)));
    row.after->SetText(NumberAbbreviationFormatter::Format(value));
    row.added->SetText("+" + NumberAbbreviationFormatter::Format(bonus));
}

}  // namespace rm
