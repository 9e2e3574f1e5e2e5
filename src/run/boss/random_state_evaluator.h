#pragma once

#include <string>
#include <vector>

namespace rm {

class Animator;

/// One state a boss may go on to, and how likely it is beside the others.
struct RandomStateWeighted {
    /// The animator state's name or path.
    std::string state;
    float weight = 0;
};

/// Picks a boss's next state at random by weight. A state of weight 0 is never picked.
struct RandomStateEvaluator {
    std::vector<RandomStateWeighted> randomStates;

    /// Null when there is nothing to pick from.
    const RandomStateWeighted* Evaluate() const;
    /// Plays the picked state on `animator`; nothing when there is none.
    void PlayNext(Animator& animator) const;
};

}  // namespace rm
