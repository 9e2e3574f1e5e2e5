#pragma once

#include "engine/core/ref.h"
#include "run/i_day_night_cycle_control.h"

namespace rm {

/// A day/night cycle held at whatever stage and percent a test sets, for handlers to be told about.
class StillCycle final : public Trackable, public IDayNightCycleControl {
public:
    int ElapsedPercentage() const override { return percent; }
    bool IsPaused() const override { return paused; }
    DayStage Stage() const override { return stage; }
    void PauseCycle() override { paused = true; }
    void ResumeCycle() override { paused = false; }

    DayStage stage = DayStage::Morning;
    int percent = 0;
    bool paused = false;
};

}  // namespace rm
