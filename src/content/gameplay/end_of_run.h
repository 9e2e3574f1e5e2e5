#pragma once

#include "engine/scene/builder.h"
#include "foundation/channels/variables.h"

namespace rm {

class DropContainerSO;
class GameEvent;
class StageEndRunMain;

/// The run's shared counters and the stage, which the end of run zeroes as the run opens and reads as it closes.
struct EndOfRunCounters {
    CustomVariables::IntVariable& coinsCollected;
    CustomVariables::IntVariable& kills;
    CustomVariables::IntVariable& hardCurrencySpent;
    DropContainerSO& drops;
    CustomVariables::StageSOVariable& currentStage;
};

/// The counters' shared homes: the run's coins and gems, the fight's kills, the stage being played, and the one
/// drop container.
EndOfRunCounters SharedEndOfRunCounters();

/// The gameplay scene's end-of-run component, which raises `finished` once the run's end is calculated. The first
/// run uses it too.
StageEndRunMain& BuildEndOfRun(Builder root, EndOfRunCounters counters, GameEvent& finished);

}  // namespace rm
