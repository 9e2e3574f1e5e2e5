#pragma once

#include "engine/anim/state_behaviour.h"
#include "run/boss/random_state_evaluator.h"

namespace rm {

/// Moves a boss on to a state picked by weight when the behaviour it belongs to asks: a move that has arrived, a
/// skill that is over.
class StateChangerOnDemand final : public StateBehaviour {
public:
    RandomStateEvaluator randomStateEvaluator;

    StateChangerOnDemand() = default;
    explicit StateChangerOnDemand(RandomStateEvaluator next) : randomStateEvaluator(std::move(next)) {}

    void ChangeState(Animator& animator) const { randomStateEvaluator.PlayNext(animator); }
};

}  // namespace rm
