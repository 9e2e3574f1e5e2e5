#pragma once

namespace rm {

/// What the start-up scene's loading steps need to know of how they were reached.
struct SplashLoading {
    /// Set by a soft restart, so that the steps know the process already holds the player's state.
    static inline bool IsSplashReset = false;
};

}  // namespace rm
