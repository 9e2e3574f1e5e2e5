#pragma once

#include "engine/routine/routine.h"

namespace rm {

/// The soft restart: the start-up scene again, in the same process. Loading it alone replaces every scene, so only
/// what keeps itself alive across scene changes (the global systems) survives, and the loading steps run again.
/// Callers force a save first.
class ReloadApp {
public:
    /// Runs on one of the caller's own components; it ends with the frame that loads the start-up scene.
    static Routine Execute();
};

}  // namespace rm
