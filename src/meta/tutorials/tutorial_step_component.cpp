/*
 * Runs one tutorial step from start to finish. StartStep either passes over a step whose condition
 * is already met or takes the input, freezes the listed scroll views and calls OnStartStep, which
 * by default highlights a target and gives the input back. CompleteStep and Interrupt both undo
 * all of this, but only CompleteStep announces the end and calls back, which is how the next step
 * gets started.
 */
#include "meta/tutorials/tutorial_step_component.h"

#include <nlohmann/json.hpp>

#include "engine/canvas/scroll_view.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {

void TutorialStepComponent::Initialize(const std::string& id, const TutorialStep& step) {
    tutorialId = id;
    tutorialStep = step;
}

bool TutorialStepComponent::CompleteConditionAlreadyMet() const {
    return tutorialStep && tutorialStep->autoCompleteCondition && tutorialStep->autoCompleteCondition->MetCondition();
}

void TutorialStepComponent::StartStep() {
    if (OnGoing) return;
    if (CompleteConditionAlreadyMet()) {
        // A step passed over here raises OnCompleteTutorialStep without OnStartTutorialStep, and
        // its callback may start the next step before this call returns.
        CompleteStep();
        return;
    }
    OnGoing = true;
    if (EventSystemSingleton::Exists()) EventSystemSingleton::DisableInput();
    // Raised after the input is disabled, and lowered in ReleaseInput before the input is enabled,
    // so neither change is made while the flag is set.
    EventSystemSingleton::PreventInputStateChange = true;
    FreezeScrolls();
    OnStartStep();
}

void TutorialStepComponent::OnStartStep() {
    OnStartTutorialStep.Raise(tutorialId, tutorialStepId);
    if (useHighlighter) {
        if (!objectToHighlightId.empty()) {
            if (const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(objectToHighlightId)) {
                // An id that is not registered leaves the target already in highlighterConfig.
                highlighterConfig.targetObject = &target->Object();
            }
        }
        const Ref<HighlightItemUI> highlighter = HighlightItemUI::instance;
        // Nothing to point at would leave the player facing a dark screen with nothing to press.
        if (!highlighter || !highlighter->CanHighlight(highlighterConfig)) {
            Log::Crash("Tutorial '{}' step '{}' has nothing to point at ({}); the step is skipped", tutorialId,
                       tutorialStepId, highlighter ? "no target" : "no highlighter");
            CompleteStep();
            return;
        }
        HighlightItemUI::OnInteractedWithHighlightedItem = [step = Ref<TutorialStepComponent>(this)] {
            if (step) step->OnInteractedWithHighlightedItem();
        };
        highlighter->Highlight(highlighterConfig);
    }
    ReleaseInput();
}

void TutorialStepComponent::OnInteractedWithHighlightedItem() {
    if (highlightClickCompleteStep) CompleteStep();
}

void TutorialStepComponent::CompleteStep() {
    StopHighlighting();
    ReleaseScrolls();
    ReleaseInput();
    StopRoutines();
    OnGoing = false;
    // Input and scrolls are released before this point because the callback may start the next
    // step, which takes them again; releasing afterwards would undo that step's hold.
    OnCompleteTutorialStep.Raise(tutorialId, tutorialStepId);
    if (onCompleteStep) {
        // A copy: the callback starts the next step, which may set a new one here.
        const std::function<void()> callback = onCompleteStep;
        callback();
    }
}

// Raises no event and makes no callback, so the tutorial stays at this step and can start it
// again.
void TutorialStepComponent::Interrupt() {
    if (!OnGoing) return;
    StopHighlighting();
    ReleaseScrolls();
    ReleaseInput();
    StopRoutines();
    OnGoing = false;
}

std::string TutorialStepComponent::DataText() const {
    if (!tutorialStep || tutorialStep->data.text.empty()) return {};
    // Parsing with exceptions off turns malformed text into a discarded value, which is not a
    // string: "abc" in quotes yields abc, while 5 or broken JSON yields an empty string.
    const nlohmann::json data = nlohmann::json::parse(tutorialStep->data.text, nullptr, false);
    return data.is_string() ? data.get<std::string>() : std::string();
}

void TutorialStepComponent::FreezeScrolls() {
    for (ScrollDisabler& disabler : scrollDisablers) {
        disabler.scrollView = nullptr;
        if (disabler.scrollObjectID.empty()) continue;
        const Ref<SceneObjectTarget> target = SceneObjectTarget::GetFromRegistry(disabler.scrollObjectID);
        if (!target) continue;
        disabler.scrollView = target->Object().Find<ScrollView>();
        if (!disabler.scrollView) continue;
        // Both directions are saved even if only one is disabled, since ReleaseScrolls writes both
        // back: a view that scrolled only vertically returns to true and false.
        disabler.wasVertical = disabler.scrollView->vertical;
        disabler.wasHorizontal = disabler.scrollView->horizontal;
        if (disabler.disableVertical) disabler.scrollView->vertical = false;
        if (disabler.disableHorizontal) disabler.scrollView->horizontal = false;
    }
}

void TutorialStepComponent::ReleaseScrolls() {
    for (ScrollDisabler& disabler : scrollDisablers) {
        if (!disabler.scrollView) continue;
        disabler.scrollView->vertical = disabler.wasVertical;
        disabler.scrollView->horizontal = disabler.wasHorizontal;
        // Null marks an entry as not frozen, so a second release cannot overwrite later changes to
        // the view.
        disabler.scrollView = nullptr;
    }
}

void TutorialStepComponent::StopHighlighting() const {
    // The highlighter and its callback are shared, so a step that does not use them leaves them
    // alone.
    if (!useHighlighter) return;
    // Stopped, not only hidden: an overlay moved under its target would otherwise go with the target's screen.
    if (const Ref<HighlightItemUI> highlighter = HighlightItemUI::instance) highlighter->Stop();
    HighlightItemUI::OnInteractedWithHighlightedItem = nullptr;
}

void TutorialStepComponent::ReleaseInput() {
    EventSystemSingleton::PreventInputStateChange = false;
    // Without a menu or a run there is no input to give back.
    if (EventSystemSingleton::Exists()) EventSystemSingleton::EnableInput();
}

}  // namespace rm
