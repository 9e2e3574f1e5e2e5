#pragma once

#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "foundation/channels/variables.h"
#include "run/events/stage_system.h"
#include "run/stage/system_definition.h"

namespace rm {

class GameEvent;
class StageSO;
class Template;

/// Turns the stage's event definitions into live events. When it is created it makes one instance of every template
/// that the stage's days or its expeditions name, in the scene that holds it; afterwards it pre-starts and starts
/// whichever event the stage controller asks for, and tells the run through its two channels when that event ends.
class StageSystemsInitializer final : public Component {
public:
    using DayStage = DayNightCycleSystem::DayStage;

    Ref<CustomVariables::StageSOVariable> currentStage;
    /// Raised when an event has ended: the last of the run on the second, any other on the first.
    Ref<GameEvent> OnEndEventEnded;
    Ref<GameEvent> OnEndEventEnded_LastSystem;

    Ref<StageSO> Stage() const { return currentStage->Value(); }
    /// The event now running; none between events.
    Ref<StageSystem> CurrentEventSystem() const { return currentEventSystem; }

    /// Configures the definition's instance and pre-starts it. Throws `std::out_of_range`, naming the template, when
    /// the stage has no instance of it.
    Ref<StageSystem> PreStart(const SystemDefinition& definition);
    /// Starts the definition's instance and answers it, or none when it ended during its own start. Throws like
    /// `PreStart`, leaving the current event as it was.
    Ref<StageSystem> StartSystem(const SystemDefinition& definition, DayStage dayStage, int currentDay,
                                 bool isLastSystem);
    /// Makes a new instance of the definition's template in this component's scene.
    Ref<StageSystem> InitializeSystem(const SystemDefinition& definition) const;

private:
    void OnCreated() override;
    void AddInstanceOnce(const SystemDefinition& definition);
    StageSystem& InstanceOf(const SystemDefinition& definition) const;
    void OnStageSystemEnded(bool isLastSystem);

    /// Filled once, never emptied.
    std::unordered_map<const Template*, Ref<StageSystem>> stageSystemInstances;
    Ref<StageSystem> currentEventSystem;
};

}  // namespace rm
