#pragma once

#include <string>

namespace rm {

/// Keeps a second copy of the game away from the saves. The first copy takes the lock file in the data folder and
/// holds it while it runs; the device lets go of it when the program ends, even when it is killed. A copy that finds
/// the lock taken must tell the player, and from then on `Files` refuses every change, so it cannot touch a save.
class InstanceLock {
public:
    enum class Outcome {
        Taken,
        HeldByAnother,  ///< Another copy of the game is running.
        Unavailable,    ///< The data folder cannot be written; nothing can be saved.
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Asking again once it is held answers `Taken` at once.
    Outcome Take();
    bool IsHeld() const { return fd >= 0; }
    /// What went wrong, in words for the player's message; empty once taken.
    const std::string& Problem() const { return problem; }

    static constexpr const char* fileName = "ravelmoor.lock";

private:
    int fd = -1;
    std::string problem;
};

}  // namespace rm
