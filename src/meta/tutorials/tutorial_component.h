#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "meta/tutorials/tutorial_records.h"
#include "profile/inventory.h"

namespace rm {

class TutorialStepComponent;

/// The root of one tutorial's template, instantiated under the tutorial system when the tutorial is configured and
/// not yet complete. The system hands it its data from the configuration and wakes it whenever its scene has
/// loaded; from then on the start triggers ask the system to let it run, and once it is accepted and safe to begin
/// it plays its steps in order, each starting when the one before completes. The last step's completion records the
/// tutorial complete. A kind of tutorial decides in `CanSafelyStart` whether the moment is right.
///
/// Progress is kept only per tutorial: a tutorial that is cut short, by a scene change or by quitting, begins again
/// at the step it had reached, or at its first step after a relaunch.
class TutorialComponent : public Component {
public:
    /// Where a queued start stands among the menu's entry pop-ups: after all of them.
    static constexpr int queueOrder = 1000;

    std::string TutorialId;
    /// The scene whose load wakes this tutorial.
    std::string sceneName;
    /// Starts through the menu's entry queue, so that the pop-ups shown as the menu opens come first.
    bool useSequentialActionExecutor = false;
    std::vector<Ref<TutorialStepComponent>> steps;
    bool tryStartOnSceneLoad = true;
    bool tryStartOnTutorialComplete = true;
    bool tryStartOnNewItem = true;
    bool tryStartOnItemQuantityChanged = true;
    bool tryStartOnRouteChanged = true;

    /// Attached when the tutorial is loaded.
    std::optional<Tutorial> tutorial;
    int currentStep = 0;
    bool TutorialOnGoing = false;

    /// Each time its scene has loaded: hands every step its data, and listens to the start triggers.
    virtual void Initialize();
    void InitializeSteps();
    void TryStartTutorial();
    void StartStep(int index);
    void OnCompleteStep();
    void CompleteTutorial();
    /// Whether the tutorial may begin now that the system has accepted it.
    virtual bool CanSafelyStart() { return true; }

private:
    void OnDestroyed() override;

    void Abort(const std::exception& error);
    void Subscribe();
    void OnRouteChanged();
    void OnTutorialCompleted();
    void OnNewItem();
    void OnItemQuantityChanged();
    void OnQueueDone();
    void OnQueueDropped();
    /// The entry queue's action: the current step, then one frame.
    static Routine StartQueued(Ref<TutorialComponent> tutorial);

    bool subscribed = false;
    /// Accepted by the entry queue, whose action has not begun yet.
    bool waitingInQueue = false;
    /// Refused by the busy entry queue; asks again once it is free.
    bool retryWhenQueueFree = false;
};

}  // namespace rm
