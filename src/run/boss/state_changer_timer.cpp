/*
 * Draws a countdown on entry, runs it down by each update's time step and plays the weighted pick
 * once it is used up.
 */
#include "run/boss/state_changer_timer.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/time/time.h"

namespace rm {

// With bounds of 5 and 3 the lower becomes 3; with an upper of -1 the inner max keeps the clamp's
// limits valid, giving 0.
StateChangerTimer::StateChangerTimer(const Settings& settings)
    : randomStateEvaluator(settings.randomStateEvaluator),
      stateMinTime(std::clamp(settings.stateMinTime, 0.0f, std::max(0.0f, settings.stateMaxTime))),
      stateMaxTime(settings.stateMaxTime) {}

void StateChangerTimer::OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {
    currentTime = Random::Float(stateMinTime, stateMaxTime);
}

void StateChangerTimer::OnStateUpdate(Animator& animator, const AnimatorState& /*state*/) {
    currentTime -= Time::Delta();
    if (currentTime <= 0) randomStateEvaluator.PlayNext(animator);
}

}  // namespace rm
