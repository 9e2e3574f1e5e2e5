#pragma once

#include "engine/core/ref.h"

namespace rm {

class Animator;
class AnimatorState;

/// Game code attached to a state of an animator controller. Each animator makes its own instances when it is
/// created, so a behaviour may keep per-instance fields. The hooks run from the animator's step: enter when the
/// state begins (also when it is played again while current), update once a step while it is current, exit when
/// another state takes over.
class StateBehaviour : public Trackable {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorState& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorState& /*state*/) {}
};

}  // namespace rm
