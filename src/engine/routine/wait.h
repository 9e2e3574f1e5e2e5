#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>

#include "engine/core/ref.h"

namespace rm {

/// What a routine waits for. Made by the functions below and awaited at once.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Tween };

    Kind kind = Kind::NextFrame;
    std::int64_t frame = 0;  ///< The frame in which the wait began.
    double deadline = 0;
    std::function<bool()> condition;
    Handle tween;  ///< Over once this lifetime has ended.

    bool IsOver() const { return kind == Kind::Tween && !tween.IsAlive(); }

    bool await_ready() const { return (kind == Kind::Condition && condition()) || IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().Suspend(std::move(*this));
    }
    void await_resume() const {}
};

/// Frames go on at time scale 0, and so does this wait.
Wait NextFrame();
Wait EndOfFrame();
/// Scaled time. Always lasts into a later frame, even for 0 seconds.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests the condition at once, and then once a frame until it holds.
Wait Until(std::function<bool()> condition);
/// What a tween's `co_await` gives: over when the tween has completed or been killed.
Wait ForTween(Handle tween);

}  // namespace rm
