/*
 * Keeps one live instance per event template and drives the one asked for. `OnCreated` builds the
 * instances; `PreStart` and `StartSystem` later find them by template, so definitions that share a
 * template share an instance and differ by the configuration `PreStart` hands over. `StartSystem`
 * listens for the instance's end, and `OnStageSystemEnded` then lets go of it and raises one of
 * the two channels.
 */
#include "run/events/stage_systems_initializer.h"

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "foundation/channels/game_event.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"

namespace rm {

void StageSystemsInitializer::OnCreated() {
    const StageSO& stage = *Stage();
    for (const StageSO::Day& day : stage.Days()) {
        for (const DayStageEventSystem& entry : day.eventSystemDayStages) AddInstanceOnce(entry.eventDefinition);
    }
    for (const SystemDefinition& definition : stage.DaysPreset()->ExpeditionEventDefinitions()) {
        AddInstanceOnce(definition);
    }
}

void StageSystemsInitializer::AddInstanceOnce(const SystemDefinition& definition) {
    // Looked up first because the argument of `emplace` is built before the call: a repeated
    // template would leave a spare instance in the scene.
    if (!stageSystemInstances.contains(definition.eventTemplate)) {
        stageSystemInstances.emplace(definition.eventTemplate, InitializeSystem(definition));
    }
}

Ref<StageSystem> StageSystemsInitializer::InitializeSystem(const SystemDefinition& definition) const {
    SceneObject& instance = Instantiate(definition.eventTemplate);
    // The gameplay scenes load side by side, so the active scene may be any of them.
    Scenes::Move(instance, Object().OwnScene());
    return instance.Get<StageSystem>();
}

StageSystem& StageSystemsInitializer::InstanceOf(const SystemDefinition& definition) const {
    const auto found = stageSystemInstances.find(definition.eventTemplate);
    if (found == stageSystemInstances.end()) {
        throw std::out_of_range(definition.eventTemplate ? definition.eventTemplate->Name() : "no template");
    }
    return *found->second;
}

Ref<StageSystem> StageSystemsInitializer::PreStart(const SystemDefinition& definition) {
    StageSystem& instance = InstanceOf(definition);
    instance.ApplyConfig(definition.config);
    instance.PreStartSystem();
    return instance;
}

Ref<StageSystem> StageSystemsInitializer::StartSystem(const SystemDefinition& definition, DayStage dayStage,
                                                      int currentDay, bool isLastSystem) {
    StageSystem& instance = InstanceOf(definition);
    // Set before the start, since an event may end inside it: `OnStageSystemEnded` then clears
    // this, and the return below reads the cleared value instead of naming an event that is over.
    currentEventSystem = instance;
    // Once only, even if the scene restarts an event that never ended: a second listener would end the next one too.
    instance.StageEnded.Remove(this);
    instance.StageEnded.Add(this, &StageSystemsInitializer::OnStageSystemEnded);
    instance.StartSystem(dayStage, currentDay, isLastSystem);
    return currentEventSystem;
}

void StageSystemsInitializer::OnStageSystemEnded(bool isLastSystem) {
    if (currentEventSystem) currentEventSystem->StageEnded.Remove(this);
    // Cleared before the channel is raised: a listener may start the next event from inside the
    // raise, and clearing afterwards would wipe that one.
    currentEventSystem = nullptr;
    const Ref<GameEvent>& channel = isLastSystem ? OnEndEventEnded_LastSystem : OnEndEventEnded;
    if (channel) channel->Raise();
}

}  // namespace rm
