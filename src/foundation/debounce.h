#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace rm {

enum class DebounceMode : std::int32_t { Leading = 0, Trailing = 1 };

/// Collapses a burst of calls into one. Each call hands over the latest callback and restarts a quiet period, counted
/// in scaled time; the callback runs at the first call of a burst (leading) or once the calls have been quiet for the
/// delay (trailing). The wait runs on the owner's routines: once the owner is gone, the burst never ends.
class Debounce final : public Trackable {
public:
    explicit Debounce(Component& owner) : owner(owner) {}
    ~Debounce() override { StopWait(); }

    void Execute(std::function<void()> callback, float secondsDelay, DebounceMode mode);
    /// Drops the waiting callback and ends the burst.
    void ForceCancel();
    /// Runs the waiting callback now, if there is one, and ends the burst.
    void ForceCompletion();

private:
    Routine WaitForQuiet(float secondsDelay, DebounceMode mode);
    void RunAction();
    void StopWait();

    Ref<Component> owner;
    RoutineHandle routine;
    std::function<void()> action;
    float timeElapsedSinceLastCall = 0;
    bool startedExecuting = false;
};

}  // namespace rm
