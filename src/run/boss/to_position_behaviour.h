#pragma once

#include "run/boss/move_behaviour.h"
#include "run/boss/state_changer_on_demand.h"

namespace rm {

/// One glide of a boss to a random point of its arena as its state begins, and on arrival the next state, picked by
/// weight. Leaving the state early stops the glide where it is.
class ToPositionBehaviour final : public StateBehaviour {
public:
    struct Settings {
        MoveBehaviour::Area area;
        RandomStateEvaluator next;
    };

    MoveBehaviour::Area area;
    StateChangerOnDemand stateChanger;

    ToPositionBehaviour() = default;
    explicit ToPositionBehaviour(const Settings& settings) : area(settings.area), stateChanger(settings.next) {}

    bool IsRepositioning() const { return isRepositioning; }

    void OnStateEnter(Animator& animator, const AnimatorState& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorState& state) override;
    void OnStateExit(Animator& animator, const AnimatorState& state) override;

private:
    void Arrived();

    Ref<Animator> animator;
    bool isRepositioning = false;
    bool started = false;
};

}  // namespace rm
