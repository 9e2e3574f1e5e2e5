#include "meta/tutorials/steps/tutorial_step_component_first_play_end_run.h"

#include "engine/routine/wait.h"
#include "engine/scene/scene_object.h"
#include "engine/time/time.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void TutorialStepComponentFirstPlayEndRun::OnStartStep() {
    // The end screen runs its own show and expects the input as it found it, on; held here, it would stay locked.
    EventSystemSingleton::PreventInputStateChange = false;
    EventSystemSingleton::EnableInput();
    StartRoutine(PointOnceShown(this, Time::PreciseRealNow() + longestWaitSeconds));
}

Routine TutorialStepComponentFirstPlayEndRun::PointOnceShown(Ref<TutorialStepComponentFirstPlayEndRun> step,
                                                             double giveUpAt) {
    co_await Until([step, giveUpAt] { return !step || step->TargetShows() || Time::PreciseRealNow() >= giveUpAt; });
    // Past the wait the base step finds nothing to point at, says so and completes: the player is never held.
    if (step) step->TutorialStepComponent::OnStartStep();
}

bool TutorialStepComponentFirstPlayEndRun::TargetShows() const {
    const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(objectToHighlightId);
    return target && target->Object().IsActiveInHierarchy();
}

}  // namespace rm
