#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "run/outcomes/day_stage_log.h"

namespace rm {

class RectLayout;

/// What the day-event panels ask of the day log: new entries of each record kind, pushed in with their animation,
/// and the log's height and overlay while the backpack is open. The day log itself implements it; an entry with
/// modifiers plays their animation after the wait, which is what applies them to the player.
class IDayLog {
public:
    virtual ~IDayLog() = default;

    virtual Tween DONewLog(std::shared_ptr<DayStageLog> log) = 0;
    virtual Tween DONewLog(std::shared_ptr<DayStageLogLuck> log) = 0;
    virtual Tween DONewLog(std::shared_ptr<DayStageLogOutcomeModifier> log, float modifiersAnimationWaitTime) = 0;
    virtual Tween DONewLog(std::shared_ptr<DayStageLogOutcomeModifierLuck> log, float modifiersAnimationWaitTime) = 0;
    virtual void ShowLog() = 0;
    virtual void HideLog() = 0;
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual RectLayout& GetLogOverlay() = 0;
    virtual float LogOverlayDefaultHeight() const = 0;
};

}  // namespace rm
