#pragma once

#include "run/events/stage_system.h"

namespace rm {

/// A meeting on the road that the scene stages from `OnStarted`; the event itself ends at once, so the cycle goes on
/// while it plays.
class EncounterSystem final : public StageSystem {
public:
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override {
        StageSystem::StartSystem(dayStage, currentDay, isLastSystem);
        EndSystem();
    }
};

}  // namespace rm
