/*
 * Keeps one wait routine per burst. Execute stores the newest callback and zeroes the timer, and
 * WaitForQuiet adds frame time until the delay passes without another zeroing. ForceCancel and
 * ForceCompletion end the burst early and stop that routine.
 */
#include "foundation/debounce.h"

#include "engine/time/time.h"

namespace rm {

void Debounce::Execute(std::function<void()> callback, float secondsDelay, DebounceMode mode) {
    timeElapsedSinceLastCall = 0;
    action = std::move(callback);
    // A call inside a burst starts no second wait, so its own delay and mode are ignored: those of
    // the burst's first call hold.
    if (startedExecuting || routine.IsRunning()) return;
    startedExecuting = true;
    routine = Routines::Start(owner, WaitForQuiet(secondsDelay, mode));
}

void Debounce::ForceCancel() {
    action = nullptr;
    startedExecuting = false;
    StopWait();
}

void Debounce::ForceCompletion() {
    RunAction();
    startedExecuting = false;
    StopWait();
}

Routine Debounce::WaitForQuiet(float secondsDelay, DebounceMode mode) {
    if (mode == DebounceMode::Leading) RunAction();
    while (timeElapsedSinceLastCall < secondsDelay) {
        timeElapsedSinceLastCall += Time::Delta();
        co_await NextFrame();
    }
    if (mode == DebounceMode::Trailing) RunAction();
    routine = {};
    startedExecuting = false;
}

void Debounce::RunAction() {
    // Cleared first, so that a callback may hand over the next one.
    if (auto callback = std::exchange(action, nullptr)) callback();
}

void Debounce::StopWait() {
    routine.Stop();
    routine = {};
}

}  // namespace rm
