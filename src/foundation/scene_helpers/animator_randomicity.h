#pragma once

#include <cstdint>
#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace rm {

class Animator;

/// Plays one state of an animator, then waits a random time and plays it again, so that an idle animation comes and
/// goes and several copies of it never move in step. The animator stays switched off between plays; the state's
/// `RandomicityState` reports when the state ends.
class AnimatorRandomicity final : public Component {
public:
    Ref<Animator> animator;
    std::string stateName;
    bool waitToPlay = false;
    float waitToPlayMinSeconds = 0;
    float waitToPlayMaxSeconds = 0;
    /// Starts each play at a random point of the clip instead of its beginning.
    bool playAtRandomOffset = false;

    /// Switches the animator on and plays the state.
    void Play();
    /// From the state's behaviour as the animator leaves the state: switches it off and waits for the next play.
    void OnStateExited();

    std::int32_t StateNameHash() const { return stateNameHash; }

private:
    void OnCreated() override;
    void OnStarted() override;
    Routine WaitThenPlay();

    std::int32_t stateNameHash = 0;
};

}  // namespace rm
