#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"
#include "run/day_stage.h"
#include "run/stage/day_events_controller.h"
#include "run/stage/system_definition.h"

namespace rm {

class DayCycleHandler;
class DayNightCycleSystem;
class IDayNightCycleControl;
class OutcomeSO;
class SoundEmitter;
class Sprite;
class StageSO;
class StageSystem;
class StageSystemsInitializer;
class StatContainerSO;
class StatTypeSO;
class ThemeEnum;
struct DayStageLog;
struct DayStageLogOutcomeModifier;

/// The run loop of the gameplay scene. It counts the days, plans each day's four stage events into a queue and
/// pre-starts them, and carries each hand-over from the day/night cycle to the next event: the cycle pauses, the
/// event starts, and when the scene advances the next event is announced and the cycle goes on.
///
/// It starts the run when the scene starts (day 1 planned, the first log lines, the starting run coins, the run's
/// backpack, the PLAY mission count and the music), but not the cycle: the first `AdvanceDay` does that. The
/// scene's wiring calls the rest, in this order each day: `AdvanceDay` when the player presses on, then the
/// cycle's hand-over `OnDayStageBorrowed`, four times; after the day's last hand-over `WillEndDay`, `EndDay` and
/// `WakeUp`. `WillEndDay` is never called on the last day, whose Evening event ends the run.
class StageController final : public Component {
public:
    using DayIcons = std::array<const Sprite*, DayEventsController::dayStageCount>;

    static inline Ref<StageController> Instance;
    /// Raised by `AdvanceDay` with the next event, pre-started; the day-event screen shows its explore button.
    static inline Event<Ref<StageSystem>> OnProceedToExplore;

    Ref<StageSystemsInitializer> stageSystemsInitializer;
    Ref<DayNightCycleSystem> dayNightCycleSystem;
    Ref<DayCycleHandler> dayCycleHandler;
    Ref<CustomVariables::StageSOVariable> currentStageSO;
    /// Its first modifier is run coins, set to the starting amount.
    Ref<OutcomeSO> initialIGCOutcome;
    Ref<StatContainerSO> playerStatContainer;
    Ref<StatTypeSO> initialInGameCurrencyStatType;

    /// The day log's two ways in, which the scene connects: a line placed at once, and one pushed in whose chips
    /// apply their outcome after the given wait.
    Event<const DayStageLog&> OnNewLog;
    Event<const DayStageLogOutcomeModifier&, float> OnNewAnimatedLog;

    Ref<StageSO> Stage() const;
    Ref<ThemeEnum> Theme() const;
    /// From 1 once the first day is planned.
    int CurrentDay() const { return currentDay; }
    int GetPreviouslyCompletedDay() const { return currentDay - 1; }
    /// None before the first hand-over.
    DayStage GetCurrentDayStage() const;
    const DayIcons& DayIconsBuffer() const { return dayIconsBuffer; }
    /// Planned events not yet started, next first.
    const std::deque<SystemDefinition>& Queue() const { return daySystemDefinitionsQueue; }

    /// The hand-over: pauses the cycle and starts the next queued event. Throws when the day's queue is empty.
    void OnDayStageBorrowed(const std::string& id, IDayNightCycleControl& control);
    /// Pre-starts the next event again with its own configuration, announces it and lets the cycle run on; the
    /// run's first call starts the cycle. Throws when the day's queue is empty.
    void AdvanceDay();
    /// Plans and pre-starts the next day, and slides its icons in.
    void WillEndDay();
    /// The next hand-over is the new day's first.
    void EndDay();
    /// Shows the new day and counts it for the missions.
    void WakeUp();
    void CrossfadeToBattleMusic();
    void CrossfadeToStageMusic();

private:
    void OnCreated() override;
    void OnStarted() override;
    /// Stops the run's two themes, which the soft restart would otherwise leave playing under the next scene.
    void OnDestroyed() override;

    const SystemDefinition& NextQueued(const char* step) const;
    void GenerateNewDay();
    /// Each queued event in turn, its icon into the buffer.
    void PreStartDay();
    void PayStartingRunCoins();
    int DayCount() const;

    int currentDay = 0;
    Ref<IDayNightCycleControl> dayNightCycleControl;
    DayEventsController dayEventsController;
    std::deque<SystemDefinition> daySystemDefinitionsQueue;
    DayIcons dayIconsBuffer{};
    Ref<SoundEmitter> stageMusic;
    Ref<SoundEmitter> stageBattleMusic;
};

}  // namespace rm
