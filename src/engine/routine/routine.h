#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/ref.h"
#include "engine/routine/wait.h"

namespace rm {

/// A function that can wait. Calling it creates it suspended; starting it on an owner, or awaiting it from another
/// routine, runs it at once up to its first wait. An error is rethrown in the routine that awaits it.
///
/// A routine is a member or free function that takes its arguments by value, never a capturing lambda. A member of a
/// `Trackable` also ends with that object, and whoever awaited it goes on.
class [[nodiscard]] Routine {
public:
    class Promise;
    using promise_type = Promise;
    using Frame = std::coroutine_handle<Promise>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs up to the next wait or `co_yield`, whatever it was waiting for. Answers false once it has ended.
    bool Step();
    bool IsDone() const { return !frame || frame.done(); }
    /// What the last step gave to `co_yield`, if that was a `T`.
    template <class T>
    const T* Yielded() const;

    bool await_ready() const { return IsDone(); }
    Frame await_suspend(Frame waiter);
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    /// Abandons the innermost part of the chain if its object is gone, which ends the wait.
    void DropOrphans();
    const Wait& CurrentWait() const;

    Frame frame;
};

class Routine::Promise {
public:
    Promise() = default;
    template <class Self, class... Args>
        requires std::derived_from<Self, Trackable>
    explicit Promise(Self& self, Args&...) : self(self) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const { return {}; }
    auto final_suspend() const noexcept { return ResumeWaiter{}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    /// Under the scheduler, a yielded value is a wait for the next frame.
    std::suspend_always yield_value(std::any value);
    void Suspend(Wait next);

private:
    friend class Routine;

    struct ResumeWaiter : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    };

    Owner self = Owner::Process();
    std::exception_ptr error;
    Promise* waiter = nullptr;
    Promise* root = this;

    // A chain of nested routines keeps these in its outermost promise.
    Promise* innermost = this;
    Wait wait;
    std::any yielded;
};

template <class T>
const T* Routine::Yielded() const {
    return IsDone() ? nullptr : std::any_cast<T>(&frame.promise().yielded);
}

}  // namespace rm
