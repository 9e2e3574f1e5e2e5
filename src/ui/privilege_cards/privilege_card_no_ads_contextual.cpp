/*
 * Writes the card's one-time and daily gems as plain text and sets the owned marks, all in one
 * pass. It only reads: there is no claim here and no red dot.
 */
#include "ui/privilege_cards/privilege_card_no_ads_contextual.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "foundation/localization/text_mapping.h"
#include "items/item_definition.h"
#include "items/reward_display_builder.h"
#include "ui/rewards/roll_credit.h"

namespace rm {

void PrivilegeCardNoAdsContextual::SetupAdFreeCard() {
    oneTimeOnlyRewardText->SetText(OneTimeOnlyRewardText());
    const auto& entries = rewardDisplayBuilder->CreateItemDisplayInfos(DefinitionPrivilegeCard().dailyReward);
    // Only a first entry that is a currency with an item behind it can be written as text;
    // otherwise the label keeps what it had.
    if (!entries.empty() && entries.front().displayType == DisplayType::VIRTUAL_CURRENCY &&
        entries.front().itemDefinition) {
        // The item's name leads to the currency code, and the code to its text form. The amount
        // follows without a space, or 0 when the entry has no minimum.
        const std::string code = RollCredit::CurrencyCodeOf(entries.front().itemDefinition->name);
        dailyRewardText->SetText(fmt::format("{}{}", TextMapping::GetTextMappingByStringCode(code).textRepresentation,
                                             entries.front().amountMin.value_or(0)));
    }
    const bool owned = ContainsCard();
    oneTimeOnlyRewardCheckmark->SetActive(owned);
    cardActiveGO->SetActive(owned);
}

}  // namespace rm
