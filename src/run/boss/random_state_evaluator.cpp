#include "run/boss/random_state_evaluator.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"

namespace rm {

const RandomStateWeighted* RandomStateEvaluator::Evaluate() const {
    float total = 0;
    const RandomStateWeighted* lastPickable = nullptr;
    for (const RandomStateWeighted& entry : randomStates) {
        total += entry.weight;
        if (entry.weight > 0) lastPickable = &entry;
    }
    if (!lastPickable) return nullptr;
    float draw = Random::Float(0, total);
    for (const RandomStateWeighted& entry : randomStates) {
        if (entry.weight > draw) return &entry;
        draw -= entry.weight;
    }
    // A draw of exactly the total passes every entry; the last one that can be picked takes it.
    return lastPickable;
}

void RandomStateEvaluator::PlayNext(Animator& animator) const {
    if (const RandomStateWeighted* next = Evaluate()) animator.Play(next->state);
}

}  // namespace rm
