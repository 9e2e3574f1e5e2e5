#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/scene/builder.h"
#include "foundation/channels/variables.h"
#include "run/day_cycle_handler.h"

namespace rm {

class DayNightCycleSystem;
class GameEvent;
class JsonNode;
class OutcomeSO;
class StageController;
class StageSystemsInitializer;
class StatContainerSO;
class StatTypeSO;

/// The day and night of every run as authored in assets/data/day_cycle.json: how long each day stage lasts, the
/// colour the mask tints the moor at each, and when in each stage the day hands over to that stage's event.
///
///     {"stageSeconds": 6, "colors": {"morning": "#ffe2b000", ...}, "handOvers": {"Morning": [30, 70], ...}}
///
/// Every stage hands over once, at a percent drawn from its range for the run. Reading checks that each of the four
/// stages has its range, and that no range touches 0 or 100, where a stage's sequence starts or ends.
struct DayCycleBalance {
    float stageSeconds = 0;
    Color morningColor;
    Color afternoonColor;
    Color eveningColor;
    Color dawnColor;
    /// Morning, Afternoon, Evening and Night, each authored on its own stage.
    std::vector<DayStageBorrower> handOvers;
};

/// Throws a `DataError` naming the file and the field at the first mistake.
DayCycleBalance ReadDayCycle(const JsonNode& file);
/// Read once, on first use.
const DayCycleBalance& DayCycleValues();

/// What the run's spine takes from the rest of the gameplay scene.
struct RunSpineLinks {
    Ref<CustomVariables::StageSOVariable> currentStage;
    /// Raised when an event other than the run's last has ended, and when the last has.
    Ref<GameEvent> onEndEventEnded;
    Ref<GameEvent> onEndEventEndedLastSystem;
    /// The starting run coins: an outcome whose first modifier is run currency, and the hero's stat that says how
    /// many.
    Ref<OutcomeSO> initialInGameCurrencyOutcome;
    Ref<StatContainerSO> playerStats;
    Ref<StatTypeSO> initialInGameCurrencyStat;
};

struct RunSpine {
    DayNightCycleSystem& cycle;
    DayCycleHandler& handOvers;
    StageSystemsInitializer& events;
    StageController& controller;
};

/// The run loop under `root`: the day/night cycle with its mask, its hand-over points, the stage events and the
/// controller, the hand-over wired to the controller. The scene wires the rest: the advance button to `AdvanceDay`,
/// the sleep to `WillEndDay`, `EndDay` and `WakeUp`, the fights to the music, and the controller's log requests to
/// the day log.
RunSpine BuildRunSpine(Builder root, const DayCycleBalance& balance, const RunSpineLinks& links);

}  // namespace rm
