/*
 * Writes a reward checkpoint's level, payout and reached state straight into its labels and
 * images. The setters touch separate widget properties and return the component itself, so they
 * chain in any order. No copy of the input is kept here: the widgets hold the result.
 */
#include "meta/talents/tier_checkpoint_reward_ui.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "foundation/number_abbreviation_formatter.h"
#include "items/item_definition.h"

namespace rm {

TierCheckpointRewardUI& TierCheckpointRewardUI::SetLevel(int level) {
    levelText->SetText(std::to_string(level));
    return *this;
}

TierCheckpointRewardUI& TierCheckpointRewardUI::SetLevelColor(Color color) {
    levelText->color = color;
    return *this;
}

TierCheckpointRewardUI& TierCheckpointRewardUI::DisplayReward(const RewardDisplayBuilder::ItemDisplayInfo& entry) {
    rewardIcon->sprite = entry.itemDefinition->Icon();
    // The test is for presence, not value, so a least amount of zero is written too.
    if (entry.amountMin) quantityText->SetText("x" + NumberAbbreviationFormatter::Format(*entry.amountMin));
    return *this;
}

TierCheckpointRewardUI& TierCheckpointRewardUI::SetDisplaySlotProperties(const Sprite* slotSprite, Color frameColor,
                                                                         bool checkmark) {
    slotFrame->sprite = slotSprite;
    rewardFrame->color = frameColor;
    checkMark->Object().SetActive(checkmark);
    return *this;
}

}  // namespace rm
