#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace rm {

/// A started routine or delayed call. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine itself, takes effect at its next wait.
    void Stop() const;
    /// Waits until it has ended or been stopped.
    Wait operator co_await() const;

private:
    friend class Routines;
    struct Running;

    explicit RoutineHandle(Ref<Running> running) : running(running) {}

    Ref<Running> running;
};

/// Runs routines until they end, are stopped or lose their owner. Deactivating the owner does not stop them.
class Routines {
public:
    /// Runs `routine` up to its first wait. An error that leaves it is reported, not thrown.
    static RoutineHandle Start(Owner owner, Routine routine);
    /// Calls `callback` once the wait is over: `CallAfter(this, Seconds(2), ...)`.
    static RoutineHandle CallAfter(Owner owner, Wait wait, std::function<void()> callback);
    static void StopAll(Owner owner);

private:
    friend class FrameLoop;
    struct Scheduler;
    enum class Phase { Update, EndOfFrame };

    static void Resume(Phase phase);
    static void Advance(RoutineHandle::Running& running);
    static bool IsDue(const Wait& wait, Phase phase);
};

}  // namespace rm
