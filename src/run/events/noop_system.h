#pragma once

#include "run/events/stage_system.h"

namespace rm {

/// A day stage where nothing happens: the event ends inside its own start and hands the cycle straight back.
class NoopSystem final : public StageSystem {
public:
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override {
        StageSystem::StartSystem(dayStage, currentDay, isLastSystem);
        EndSystem();
    }
};

}  // namespace rm
