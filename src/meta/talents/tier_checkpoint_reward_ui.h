#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/reward_display_builder.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// The reward of a tier's first checkpoint on the talent tree: the level it comes at, what it pays, and whether it
/// has been reached. The talent screen fills it through chained calls.
class TierCheckpointRewardUI final : public Component {
public:
    Ref<Text> levelText;
    Ref<Text> quantityText;
    Ref<Image> slotFrame;
    Ref<Image> rewardFrame;
    Ref<Image> rewardIcon;
    Ref<Image> checkMark;

    TierCheckpointRewardUI& SetLevel(int level);
    TierCheckpointRewardUI& SetLevelColor(Color color);
    /// An entry without a least amount leaves the quantity as it was.
    TierCheckpointRewardUI& DisplayReward(const RewardDisplayBuilder::ItemDisplayInfo& entry);
    TierCheckpointRewardUI& SetDisplaySlotProperties(const Sprite* slotSprite, Color frameColor, bool checkmark);
};

}  // namespace rm
