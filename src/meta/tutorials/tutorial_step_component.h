#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "meta/tutorials/tutorial_records.h"
#include "ui/tutorials/highlight_item_ui.h"

namespace rm {

class ScrollView;

/// One step of a tutorial, a child of its tutorial's template. Its tutorial starts it and hears of its completion
/// through the callback it sets. Starting locks the input and freezes the chosen scroll views while the step sets
/// itself up; then the step points the menu's highlighter at its target and hands the input back, and the
/// player's press on the target completes it. A step whose auto-complete condition already holds completes at once,
/// without showing anything, and so does one that finds nothing to point at, so that a missing widget can never
/// leave the player stuck.
///
/// A kind of step overrides the four virtual operations: `Initialize` when its tutorial wakes, `OnStartStep` as it
/// starts (calling the base to highlight and give the input back), `CompleteStep` as it ends, and
/// `OnInteractedWithHighlightedItem` when the target is pressed.
class TutorialStepComponent : public Component {
public:
    /// A scroll view, found by its target id, to hold still on some axes while the step runs.
    struct ScrollDisabler {
        std::string scrollObjectID;
        bool disableVertical = false;
        bool disableHorizontal = false;
        Ref<ScrollView> scrollView;
        /// What the axes were before the step, given back as it ends.
        bool wasVertical = true;
        bool wasHorizontal = true;
    };

    /// With the tutorial's id and the step's.
    static inline Event<const std::string&, const std::string&> OnStartTutorialStep;
    static inline Event<const std::string&, const std::string&> OnCompleteTutorialStep;

    std::string tutorialStepId;
    bool useHighlighter = true;
    /// The `SceneObjectTarget` to point at; when it names none, the configuration's own target stays.
    std::string objectToHighlightId;
    HighlightItemUI::HighlighterConfig highlighterConfig;
    bool highlightClickCompleteStep = true;
    std::vector<ScrollDisabler> scrollDisablers;

    std::string tutorialId;
    std::optional<TutorialStep> tutorialStep;
    bool OnGoing = false;

    void StartStep();
    /// Whether the step has an auto-complete condition and it holds.
    bool CompleteConditionAlreadyMet() const;
    void SetOnCompleteStepCallback(std::function<void()> callback) { onCompleteStep = std::move(callback); }
    /// Ends a running step without completing it, when a scene change took its screen away.
    void Interrupt();

    virtual void Initialize(const std::string& tutorialId, const TutorialStep& step);
    virtual void OnStartStep();
    virtual void CompleteStep();
    virtual void OnInteractedWithHighlightedItem();

protected:
    /// The step's data as text, or empty.
    std::string DataText() const;

private:
    /// A step that goes mid-way, with a soft restart or the tutorials given up, hands back what it held.
    void OnDestroyed() override { Interrupt(); }

    void FreezeScrolls();
    void ReleaseScrolls();
    void StopHighlighting() const;
    static void ReleaseInput();

    std::function<void()> onCompleteStep;
};

}  // namespace rm
