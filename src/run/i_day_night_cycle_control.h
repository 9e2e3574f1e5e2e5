#pragma once

#include "run/day_stage.h"

namespace rm {

/// What the cycle shows of itself to those it reports to: where it is, and a way to hold it while a stage event runs.
class IDayNightCycleControl {
public:
    virtual ~IDayNightCycleControl() = default;

    /// The percent being reported, 0 to 100.
    virtual int ElapsedPercentage() const = 0;
    virtual bool IsPaused() const = 0;
    virtual DayStage Stage() const = 0;
    virtual void PauseCycle() = 0;
    virtual void ResumeCycle() = 0;
};

}  // namespace rm
