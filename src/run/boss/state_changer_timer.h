#pragma once

#include "engine/anim/state_behaviour.h"
#include "run/boss/random_state_evaluator.h"

namespace rm {

/// Keeps a boss in its state for a random time between the two bounds, then moves it on to a state picked by weight.
class StateChangerTimer final : public StateBehaviour {
public:
    struct Settings {
        RandomStateEvaluator randomStateEvaluator;
        float stateMinTime = 0;
        float stateMaxTime = 0;
    };

    RandomStateEvaluator randomStateEvaluator;
    float stateMinTime = 0;
    float stateMaxTime = 0;

    StateChangerTimer() = default;
    /// The lower bound is kept between 0 and the upper one.
    explicit StateChangerTimer(const Settings& settings);

    float CurrentTime() const { return currentTime; }

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorState& state) override;

private:
    float currentTime = 0;
};

}  // namespace rm
