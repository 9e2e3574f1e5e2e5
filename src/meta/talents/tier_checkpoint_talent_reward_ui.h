#pragma once

#include "backend/records/talent_data.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace rm {

class Image;
class Sprite;
class Text;

/// The talent of a tier's second checkpoint on the talent tree: the level it comes at, the talent, and whether it
/// has been reached. A tap on it asks for the talent's tooltip, at the skill frame.
class TierCheckpointTalentRewardUI final : public Component {
public:
    /// (where, the talent): the tooltip layer of the scene shows the talent's title and description there.
    static inline Event<Vec3, const Ref<TalentData>&> OnRequestTooltip;

    Ref<Text> levelText;
    Ref<Text> titleText;
    Ref<Image> slotFrame;
    Ref<Image> skillIcon;
    Ref<Image> skillFrame;
    Ref<Image> checkMark;

    const Ref<TalentData>& Talent() const { return talent; }

    TierCheckpointTalentRewardUI& SetLevel(int level);
    TierCheckpointTalentRewardUI& SetLevelColor(Color color);
    TierCheckpointTalentRewardUI& DisplayTalent(const Ref<TalentData>& shown);
    TierCheckpointTalentRewardUI& SetDisplaySlotProperties(const Sprite* slotSprite, Color frameColor, bool checkmark);
    void RequestTooltip();

private:
    Ref<TalentData> talent;
};

}  // namespace rm
