#pragma once

#include "engine/routine/routine.h"
#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

/// A step that waits a while, in scaled game time, before it highlights: long enough for a screen to slide or pop
/// into place. The input stays locked during the wait. The kinds built on it find their target only once the wait
/// is over, in `FindTarget`, so that a list or pop-up filled meanwhile is found.
class TutorialStepComponentAfterSeconds : public TutorialStepComponent {
public:
    float secondsToStart = 0;

    TutorialStepComponentAfterSeconds& SetSecondsToStart(float seconds) {
        secondsToStart = seconds;
        return *this;
    }

    void OnStartStep() override;

protected:
    /// Just before the highlight: points `highlighterConfig` at what the kind highlights.
    virtual void FindTarget() {}

private:
    static Routine CallAfterSeconds(Ref<TutorialStepComponentAfterSeconds> step);
    void WriteBreadcrumb(const char* stage) const;
};

}  // namespace rm
