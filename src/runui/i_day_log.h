#pragma once

#include "engine/tween/sequence.h"
#include "run/outcomes/day_stage_log.h"

namespace rm {

class RectLayout;

/// What the day-event panels ask of the day log: new entries of each record kind, pushed in with their animation,
/// and the log's height and overlay while the backpack is open. The day log itself implements it; an entry with
/// modifiers plays their animation after the wait, which is what applies them to the player.
class IDayLog {
public:
    virtual ~IDayLog() = default;

    virtual Sequence DONewLog(const DayStageLog& log) = 0;
    virtual Sequence DONewLog(const DayStageLogLuck& log) = 0;
    virtual Sequence DONewLog(const DayStageLogOutcomeModifier& log, float modifiersAnimationWaitTime) = 0;
    virtual Sequence DONewLog(const DayStageLogOutcomeModifierLuck& log, float modifiersAnimationWaitTime) = 0;
    virtual void ShowLog() = 0;
    virtual void HideLog() = 0;
    virtual void ShowOverlay() = 0;
    virtual void HideOverlay() = 0;
    virtual RectLayout& GetLogOverlay() const = 0;
    virtual float LogOverlayDefaultHeight() const = 0;
};

}  // namespace rm
