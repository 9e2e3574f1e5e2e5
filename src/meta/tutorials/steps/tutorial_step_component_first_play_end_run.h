#pragma once

#include "engine/routine/routine.h"
#include "meta/tutorials/tutorial_step_component.h"

namespace rm {

/// The first run's last step: it points at the end screen's way home, and the player's press on it completes the
/// step, so that the first run's tutorials are all done as the menu opens for the ones that follow. It behaves as
/// the base step, but its tutorial starts as the run's end is reckoned, before the end screen has shown its buttons:
/// it leaves the input to the end screen and waits for its target to show before pointing at it, for
/// `longestWaitSeconds` of real time at most.
class TutorialStepComponentFirstPlayEndRun final : public TutorialStepComponent {
public:
    /// Far longer than the end screen takes to show its buttons, even with a long haul of rewards to count.
    static constexpr double longestWaitSeconds = 20;

    void OnStartStep() override;

private:
    static Routine PointOnceShown(Ref<TutorialStepComponentFirstPlayEndRun> step, double giveUpAt);
    bool TargetShows() const;
};

}  // namespace rm
