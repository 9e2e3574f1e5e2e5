/*
 * Shows a talent checkpoint's level, talent and reached state through chainable setters that write
 * straight into the widgets. `DisplayTalent` also keeps the talent, because a later
 * `RequestTooltip` sends it out with the event.
 */
#include "meta/talents/tier_checkpoint_talent_reward_ui.h"

#include <string>

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"

namespace rm {

TierCheckpointTalentRewardUI& TierCheckpointTalentRewardUI::SetLevel(int level) {
    levelText->SetText(std::to_string(level));
    return *this;
}

TierCheckpointTalentRewardUI& TierCheckpointTalentRewardUI::SetLevelColor(Color color) {
    levelText->color = color;
    return *this;
}

TierCheckpointTalentRewardUI& TierCheckpointTalentRewardUI::DisplayTalent(const Ref<TalentData>& shown) {
    talent = shown;
    // `shown` must not be null: its icon and title are read at once.
    skillIcon->sprite = talent->icon;
    titleText->SetText(Localization::Get(talent->title.table, talent->title.key));
    return *this;
}

TierCheckpointTalentRewardUI& TierCheckpointTalentRewardUI::SetDisplaySlotProperties(const Sprite* slotSprite,
                                                                                     Color frameColor, bool checkmark) {
    slotFrame->sprite = slotSprite;
    skillFrame->color = frameColor;
    checkMark->Object().SetActive(checkmark);
    return *this;
}

void TierCheckpointTalentRewardUI::RequestTooltip() {
    // Until `DisplayTalent` has run there is no talent, and the request raises nothing.
    if (talent) OnRequestTooltip.Raise(skillFrame->Object().Position(), talent);
}

}  // namespace rm
