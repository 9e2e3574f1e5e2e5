#pragma once

#include <functional>

namespace rm {

struct DayStageLogOutcomeModifierLuck;

/// The day-event screen's panel that plays an expedition left to luck: the luck roll on the advance button, then
/// the outcome's entry in the day log, which applies it. The gameplay scene plugs in the screen's panel.
class IExpeditionOutcomePanel {
public:
    virtual ~IExpeditionOutcomePanel() = default;

    /// `onComplete` once the outcome is applied and the player may go on.
    virtual void Initialize(const DayStageLogOutcomeModifierLuck& dayStageLogNumberModifierLuck,
                            std::function<void()> onComplete) = 0;
};

}  // namespace rm
