/*
 * Hands each scavenge step to the method of the same name on `panel` and keeps no state of its
 * own, so `panel` must be set before the first step. Callbacks that belong to a single step travel
 * as arguments; the green button's and the flow's end are stored on `panel` just before the phase
 * that needs them.
 */
#include "runui/expedition_scavenge_panel.h"

#include <utility>

#include "runui/choice_button_setup.h"
#include "runui/expedition_scavenge_event_ui.h"

namespace rm {
namespace {

// Takes the choice by value so that its text and callback can be moved out of it. Fields of
// `ChoiceButtonSetup` not named here keep their defaults.
ChoiceButtonSetup SetupOf(IExpeditionScavengePanel::Choice choice) {
    return {.buttonText = std::move(choice.buttonText),
            .onClickAccept = std::move(choice.onClickAccept),
            .outcomeModifier = choice.outcomeModifier};
}

}  // namespace

void ExpeditionScavengePanel::InitializeContainerOpenQuestionPhase(const DayStageLog& containerArrivedLog, Choice left,
                                                                   Choice right) {
    panel->InitializeContainerOpenQuestionPhase(containerArrivedLog, SetupOf(std::move(left)),
                                                SetupOf(std::move(right)));
}

void ExpeditionScavengePanel::ChoseLeft(const DayStageLog& leaveLog, std::function<void()> onComplete) {
    panel->ChoseLeft(leaveLog, std::move(onComplete));
}

void ExpeditionScavengePanel::CompleteChoiceEvent() {
    panel->CompleteChoiceEvent();
}

void ExpeditionScavengePanel::InitializeBadLuckPhase(const DayStageLogOutcomeModifier& numberModifierLog,
                                                     std::function<void()> callback) {
    panel->InitializeBadLuckPhase(numberModifierLog, std::move(callback));
}

void ExpeditionScavengePanel::InitializeOpenPhase(std::function<void()> onGreenButtonPressed) {
    // Stored before the phase begins, so that a press can't reach a callback left from an earlier
    // container.
    panel->OnGreenButtonPressed = std::move(onGreenButtonPressed);
    panel->InitializeOpenPhase();
}

void ExpeditionScavengePanel::InitializeMergePhase(Ref<MergeSystemSettingsSO> mergeSystemSettingsSO,
                                                   std::vector<MergeItemToInstantiate> offers, LuckType luckType,
                                                   int currentDay, DayNightCycleSystem::DayStage dayStage,
                                                   std::function<void()> onFlowEnded) {
    // `InitializeMergePhase` on the panel has no parameter for this callback, so it must be in
    // place before the phase starts.
    panel->OnFlowEnded = std::move(onFlowEnded);
    panel->InitializeMergePhase(mergeSystemSettingsSO, std::move(offers), luckType, currentDay, dayStage);
}

void ExpeditionScavengePanel::Complete() {
    panel->Complete();
}

}  // namespace rm
