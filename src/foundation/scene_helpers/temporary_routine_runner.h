#pragma once

#include "engine/scene/component.h"

namespace rm {

/// Runs a routine on a scene object of its own, made for it and destroyed when it ends, so that the routine outlives
/// the screen that started it: a pop-up that asks for a review after it has closed, say.
class TemporaryRoutineRunner final : public Component {
public:
    /// Starts `routine` at once, up to its first wait, on a new runner in the active scene.
    static RoutineHandle RunRoutine(Routine routine);

private:
    static Routine RunThenLeave(Routine routine, Ref<SceneObject> runner);
};

}  // namespace rm
