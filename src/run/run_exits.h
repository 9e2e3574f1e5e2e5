#pragma once

#include <functional>

namespace rm {

/// How the run's screens leave the gameplay scene. Scene changes, the restart and the auto-saver live on the start-up
/// floor, above the run; the game points these at them as it starts. Until then they do nothing.
struct RunExits {
    /// A scene change is under way, so that another would be refused.
    static inline std::function<bool()> IsLoading = [] { return false; };
    /// To the main menu, saving everything first.
    static inline std::function<void()> ToMainMenu = [] {};
    /// Saves everything, then starts the game again from the start-up scene, which reads the player afresh.
    static inline std::function<void()> SaveAndSendToSplash = [] {};
    /// Lets the auto-saver write again, after a run that turned it off.
    static inline std::function<void()> EnableAutoSave = [] {};
};

}  // namespace rm
