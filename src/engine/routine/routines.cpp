/*
 * Holds started routines in one process-wide list and steps those whose wait is over. Starting
 * runs a routine at once; each later pass abandons orphans, tests the wait and steps. Stopping
 * only sets a flag, and finished entries leave the list at the end of a pass.
 */
#include "engine/routine/routines.h"

#include <memory>
#include <vector>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace rm {
namespace {

// Takes both by value, so that the suspended frame still owns them after the caller has returned.
Routine WaitThenCall(Wait wait, std::function<void()> callback) {
    co_await wait;
    callback();
}

}  // namespace

struct RoutineHandle::Running final : Trackable {
    Running(Owner owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    bool IsOver() const { return stopped || routine.IsDone() || !owner.IsAlive(); }

    Owner owner;
    Routine routine;
    bool stopped = false;
};

struct Routines::Scheduler {
    // Held by pointer, as a routine may start another while it runs, and the growing list must not
    // move it.
    std::vector<std::unique_ptr<RoutineHandle::Running>> routines;
};

bool RoutineHandle::IsRunning() const {
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (running) running->stopped = true;
}

Wait RoutineHandle::operator co_await() const {
    // Captures a copy, so the wait does not depend on the handle it came from; an empty handle
    // ends it when first tested.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    auto& routines = Immortal<Scheduler>().routines;
    auto& running = *routines.emplace_back(std::make_unique<RoutineHandle::Running>(owner, std::move(routine)));
    if (!running.IsOver()) Advance(running);
    return RoutineHandle(running);
}

RoutineHandle Routines::CallAfter(Owner owner, Wait wait, std::function<void()> callback) {
    return Start(owner, WaitThenCall(std::move(wait), std::move(callback)));
}

void Routines::StopAll(Owner owner) {
    for (const auto& running : Immortal<Scheduler>().routines) {
        if (running->owner == owner) running->stopped = true;
    }
}

void Routines::Resume(Phase phase) {
    auto& routines = Immortal<Scheduler>().routines;
    // Routines started during the pass are appended and have just had their turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineHandle::Running& running = *routines[i];
        // Must come before the checks below: it may destroy the frame that `CurrentWait` reads, or
        // replace the wait with one that is over.
        running.routine.DropOrphans();
        if (running.IsOver()) continue;
        try {
            if (IsDue(running.routine.CurrentWait(), phase)) Advance(running);
        } catch (const std::exception& failedCondition) {
            // A condition that throws ends this routine alone, and the pass goes on.
            running.stopped = true;
            Log::Crash(failedCondition);
        }
    }
    std::erase_if(routines, [](const auto& running) { return running->IsOver(); });
}

void Routines::Advance(RoutineHandle::Running& running) {
    Guarded([&] { running.routine.Step(); });
}

bool Routines::IsDue(const Wait& wait, Phase phase) {
    // There is no frame test here, so such a wait can end in the frame it began.
    if (phase == Phase::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
    // With `wait.frame` at 10, a timed wait is due from frame 11 on, even if its deadline passed
    // earlier.
    const bool isLaterFrame = Time::FrameCount() > wait.frame;
    switch (wait.kind) {
        case Wait::Kind::NextFrame: return isLaterFrame;
        case Wait::Kind::ScaledTime: return isLaterFrame && Time::PreciseNow() >= wait.deadline;
        case Wait::Kind::RealTime: return isLaterFrame && Time::PreciseRealNow() >= wait.deadline;
        case Wait::Kind::Condition: return wait.condition();
        case Wait::Kind::Tween: return wait.IsOver();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

}  // namespace rm
