#include "meta/tutorials/tutorial_component.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/routine/routines.h"
#include "engine/routine/wait.h"
#include "foundation/sequential_action_executor.h"
#include "meta/tutorials/tutorial_step_component.h"
#include "meta/tutorials/tutorial_system.h"
#include "ui/routes/route_system.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void TutorialComponent::Initialize() {
    // A scene change ends whatever was showing; the step the tutorial had reached begins again at the next start.
    if (TutorialOnGoing && !waitingInQueue) {
        TutorialOnGoing = false;
        if (currentStep < static_cast<int>(steps.size()) && steps[currentStep]) steps[currentStep]->Interrupt();
    }
    // The loader emptied the entry queue before this; the next trigger asks it again.
    retryWhenQueueFree = false;
    InitializeSteps();
    if (!Object().IsDoomed()) Subscribe();
}

void TutorialComponent::InitializeSteps() {
    try {
        if (!tutorial) throw std::logic_error("no tutorial data is attached");
        for (std::size_t i = 0; i < steps.size(); ++i) {
            if (i >= tutorial->steps.size())
                throw std::out_of_range("the configuration has fewer steps than the template");
            if (!steps[i]) throw std::logic_error("a step of the template is missing");
            steps[i]->Initialize(TutorialId, tutorial->steps[i]);
        }
    } catch (const std::exception& error) {
        Abort(error);
    }
}

void TutorialComponent::Abort(const std::exception& error) {
    Log::Crash("Exception in InitializeSteps for '{}'. Aborting Tutorial: {}", TutorialId, error.what());
    // Whatever froze the input must not outlive the tutorial.
    EventSystemSingleton::PreventInputStateChange = false;
    EventSystemSingleton::EnableInput();
    TutorialSystem::CompleteAllTutorials();
    Destroy(Object());
}

void TutorialComponent::Subscribe() {
    // Every load of the scene initialises the tutorial again, but one set of listeners is enough.
    if (subscribed) return;
    subscribed = true;
    RouteSystem::OnRouteChanged.Add(this, &TutorialComponent::OnRouteChanged);
    TutorialSystem::OnTutorialCompleted.Add(this, &TutorialComponent::OnTutorialCompleted);
    Inventory::OnNewItemAdded.Add(this, &TutorialComponent::OnNewItem);
    Inventory::Item::OnItemQuantityChanged.Add(this, &TutorialComponent::OnItemQuantityChanged);
    SequentialActionExecutor::OnCompleteExecutingFunction.Add(this, &TutorialComponent::OnQueueDone);
    SequentialActionExecutor::OnDropped.Add(this, &TutorialComponent::OnQueueDropped);
}

void TutorialComponent::OnDestroyed() {
    // Gone, it can never finish, so it must not stand in the others' way.
    TutorialSystem::ReleaseCurrentTutorial(TutorialId);
}

void TutorialComponent::OnRouteChanged() {
    if (tryStartOnRouteChanged) TryStartTutorial();
}

void TutorialComponent::OnTutorialCompleted() {
    if (tryStartOnTutorialComplete) TryStartTutorial();
}

void TutorialComponent::OnNewItem() {
    if (tryStartOnNewItem) TryStartTutorial();
}

void TutorialComponent::OnItemQuantityChanged() {
    if (tryStartOnItemQuantityChanged) TryStartTutorial();
}

void TutorialComponent::TryStartTutorial() {
    if (TutorialOnGoing || retryWhenQueueFree) return;
    if (!TutorialSystem::TryStartTutorial(TutorialId, tutorial)) return;
    if (!CanSafelyStart()) return;
    if (!useSequentialActionExecutor) {
        TutorialOnGoing = true;
        StartStep(currentStep);
        return;
    }
    // The queue takes nothing while it plays; asking then would only be refused.
    if (SequentialActionExecutor::IsLocked()) {
        retryWhenQueueFree = true;
        return;
    }
    if (!SequentialActionExecutor::TryExecute(StartQueued(this), queueOrder, TutorialId)) return;
    TutorialOnGoing = true;
    waitingInQueue = true;
}

Routine TutorialComponent::StartQueued(Ref<TutorialComponent> tutorial) {
    // The tutorials may have been given up while the start waited its turn.
    if (!tutorial) co_return;
    tutorial->waitingInQueue = false;
    tutorial->StartStep(tutorial->currentStep);
    co_await NextFrame();
}

void TutorialComponent::OnQueueDone() {
    if (!retryWhenQueueFree) return;
    // The queue unlocks only after telling of its last action, so ask on the next frame.
    CallAfter(NextFrame(), [this] {
        if (!retryWhenQueueFree || SequentialActionExecutor::IsLocked()) return;
        retryWhenQueueFree = false;
        TryStartTutorial();
    });
}

void TutorialComponent::OnQueueDropped() {
    if (!waitingInQueue && !retryWhenQueueFree) return;
    // The queue let the start go with the scene it was meant for: nothing runs, so nothing may block the others.
    waitingInQueue = false;
    retryWhenQueueFree = false;
    TutorialOnGoing = false;
    TutorialSystem::ReleaseCurrentTutorial(TutorialId);
}

void TutorialComponent::StartStep(int index) {
    if (index >= static_cast<int>(steps.size())) {
        CompleteTutorial();
        return;
    }
    TutorialStepComponent& step = *steps[index];
    step.SetOnCompleteStepCallback([tutorial = Ref<TutorialComponent>(this)] {
        if (tutorial) tutorial->OnCompleteStep();
    });
    step.StartStep();
}

void TutorialComponent::OnCompleteStep() {
    ++currentStep;
    if (currentStep >= static_cast<int>(steps.size())) {
        CompleteTutorial();
    } else {
        StartStep(currentStep);
    }
}

void TutorialComponent::CompleteTutorial() {
    TutorialOnGoing = false;
    TutorialSystem::CompleteTutorial(TutorialId);
}

}  // namespace rm
