#pragma once

#include "engine/scene/component.h"
#include "engine/scene/rect_layout.h"
#include "run/day_night_cycle_system.h"

namespace rm {

class Image;
class Sprite;
class Text;
struct DayStageLog;

/// One entry of the day log: the icon of its day stage, its text, and above it a separator that names the day when
/// the entry is the first of a new day. Its rectangle's height is what the log stacks it by.
class DayStageLogUI : public Component {
public:
    using DayStage = DayNightCycleSystem::DayStage;

    Ref<Image> dayStageImage;
    Ref<Text> descriptionText;
    Ref<SceneObject> separator;
    Ref<SceneObject> separatorWithDay;
    Ref<Text> separatorDayText;
    const Sprite* dayStageMorningSprite = nullptr;
    const Sprite* dayStageAfternoonSprite = nullptr;
    const Sprite* dayStageEveningSprite = nullptr;
    const Sprite* dayStageNightSprite = nullptr;

    RectLayout& RectTransform() const { return Object().Layout(); }

    /// Throws a logic error for a day stage outside Morning to Night, which no event hands over.
    void Initialize(const DayStageLog& dayStageLog, bool displayDay);

private:
    const Sprite* DayStageSprite(DayStage dayStage) const;
};

}  // namespace rm
