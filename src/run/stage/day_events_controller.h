#pragma once

#include <array>

#include "engine/core/ref.h"
#include "run/day_night_cycle_system.h"
#include "run/stage/stage_days_so.h"

namespace rm {

/// Plans one day of a run into four events, one for each of Morning, Afternoon, Evening and Night. Fixed events take
/// their own stage; the events placed at random share out the stages left, in a shuffled order, and those beyond the
/// free stages are dropped for the day; every stage still free gets an expedition. The stage controller owns one and
/// plans each day as it comes.
class DayEventsController {
public:
    using DayStage = DayNightCycleSystem::DayStage;
    static constexpr int dayStageCount = 4;

    void Initialize(Ref<StageDaysSO> preset, int dayIndex);

    /// The day's four events, Morning first. Throws a duplicate-key error when two fixed events share a stage, and a
    /// range error for a day the preset does not have or a free stage without expeditions to fill it.
    std::array<SystemDefinition, dayStageCount> GetAllDayStagesSystemDefinitions() const;

    const std::array<DayStage, dayStageCount> validDayStages{DayStage::Morning, DayStage::Afternoon, DayStage::Evening,
                                                             DayStage::Night};
    Ref<StageDaysSO> stageDaysPreset;
    /// From 0.
    int currentDayIndex = 0;
};

}  // namespace rm
