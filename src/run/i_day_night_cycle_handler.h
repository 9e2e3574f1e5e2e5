#pragma once

namespace rm {

class IDayNightCycleControl;

/// Hears every whole percent of every day stage, through the handler chain.
class IDayNightCycleHandler {
public:
    virtual ~IDayNightCycleHandler() = default;

    virtual void HandleDayStage(IDayNightCycleControl& control) = 0;
};

}  // namespace rm
