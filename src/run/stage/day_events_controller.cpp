/*
 * Fills the four slots of a day in three passes: fixed events, then shuffled random events, then
 * expeditions. `Initialize` must choose the preset and day first. Planning stores nothing in the
 * controller and draws afresh on each call, so two calls for the same day can differ.
 */
#include "run/stage/day_events_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/random.h"
#include "foundation/helpers.h"

namespace rm {
namespace {

// Turns Morning into slot 0. This relies on the four stages having consecutive values; any other
// stage lands outside 0 to 3.
int SlotOf(DayNightCycleSystem::DayStage stage) {
    return static_cast<int>(stage) - static_cast<int>(DayNightCycleSystem::DayStage::Morning);
}

}  // namespace

void DayEventsController::Initialize(Ref<StageDaysSO> preset, int dayIndex) {
    stageDaysPreset = preset;
    currentDayIndex = dayIndex;
}

std::array<SystemDefinition, DayEventsController::dayStageCount> DayEventsController::GetAllDayStagesSystemDefinitions()
    const {
    const std::vector<StageSO::Day>& days = stageDaysPreset->days;
    // The index counts from 0 and the message from 1: index 5 of a five-day preset is reported as
    // day 6.
    if (currentDayIndex < 0 || currentDayIndex >= static_cast<int>(days.size())) {
        throw std::out_of_range(fmt::format("The stage has no day {}", currentDayIndex + 1));
    }

    std::array<std::optional<SystemDefinition>, dayStageCount> planned;
    std::vector<const DayStageEventSystem*> randomEvents;
    for (const DayStageEventSystem& event : days[currentDayIndex].eventSystemDayStages) {
        if (event.randomDayStage) {
            randomEvents.push_back(&event);
            continue;
        }
        const int slot = SlotOf(event.dayStage);
        // A fixed event on a stage outside the four is left out of the plan without an error.
        if (slot < 0 || slot >= dayStageCount) continue;
        if (planned[slot]) {
            throw std::invalid_argument(fmt::format("Day {} has two fixed events on the day stage {}",
                                                    currentDayIndex + 1, static_cast<int>(event.dayStage)));
        }
        planned[slot] = event.eventDefinition;
    }

    std::vector<int> freeSlots;
    for (const DayStage stage : validDayStages) {
        if (!planned[SlotOf(stage)]) freeSlots.push_back(SlotOf(stage));
    }
    // Both lists need shuffling: the events' order decides which are dropped when there are too
    // many, the slots' order which stages are filled when there are too few. With three events and
    // two free slots, one event is dropped.
    Helpers::InPlaceShuffle(randomEvents);
    Helpers::InPlaceShuffle(freeSlots);
    for (std::size_t i = 0; i < std::min(randomEvents.size(), freeSlots.size()); ++i) {
        planned[freeSlots[i]] = randomEvents[i]->eventDefinition;
    }

    std::array<SystemDefinition, dayStageCount> plan;
    for (int slot = 0; slot < dayStageCount; ++slot) {
        // Each free slot picks on its own, so one expedition can appear more than once in a day.
        plan[slot] = planned[slot] ? *planned[slot] : Random::Pick(stageDaysPreset->expeditionEventDefinitions);
    }
    return plan;
}

}  // namespace rm
