/*
 * Cycles a text through its states in a routine until stopped.
 */
#include "runui/dots_text_animator.h"

#include "engine/routine/wait.h"
#include "engine/text/text.h"

namespace rm {

void DotsTextAnimator::Animate() {
    if (isAnimating) return;
    StartRoutine(Cycle());
}

void DotsTextAnimator::StopAnimating() {
    StopRoutines();
    // The routine may stop on any state, so the first is put back.
    if (!dotStates.empty()) dotsText->SetText(dotStates.front());
    isAnimating = false;
}

Routine DotsTextAnimator::Cycle() {
    isAnimating = true;
    // With four states the index runs 0, 1, 2, 3, 0.
    for (std::size_t i = 0; !dotStates.empty(); i = (i + 1) % dotStates.size()) {
        dotsText->SetText(dotStates[i]);
        co_await Seconds(updateInterval);
    }
}

}  // namespace rm
