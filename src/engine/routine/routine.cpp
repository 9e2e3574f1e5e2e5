/*
 * Runs a chain of nested routines as one. The outermost promise holds the current wait and the
 * innermost link: a step resumes that link, awaiting a routine puts it in that place, and its end
 * hands the place back to its waiter.
 */
#include "engine/routine/routine.h"

namespace rm {

// The old frame goes to `other`, whose destructor frees it.
Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

bool Routine::Step() {
    DropOrphans();
    if (IsDone()) return false;
    frame.promise().yielded.reset();
    Frame::from_promise(*frame.promise().innermost).resume();
    await_resume();
    return !IsDone();
}

Routine::Frame Routine::await_suspend(Frame waiter) {
    Promise& nested = frame.promise();
    nested.waiter = &waiter.promise();
    nested.root = nested.waiter->root;
    // With its object gone, the nested body never starts and the waiter carries on at once.
    if (!nested.self.IsAlive()) return waiter;
    nested.root->innermost = &nested;
    return frame;
}

void Routine::await_resume() const {
    if (frame && frame.promise().error) std::rethrow_exception(std::exchange(frame.promise().error, nullptr));
}

void Routine::DropOrphans() {
    if (IsDone()) return;
    Promise& root = frame.promise();
    if (!root.self.IsAlive()) {
        std::exchange(frame, nullptr).destroy();
        return;
    }
    // Walks outward to the root, so the outermost orphan decides: when A awaits B and B awaits C,
    // losing B resumes A even if C's object lives. The wait that is already over makes A due.
    for (Promise* link = root.innermost; link != &root; link = link->waiter) {
        if (link->self.IsAlive()) continue;
        root.innermost = link->waiter;
        root.wait = Until([] { return true; });
    }
}

const Wait& Routine::CurrentWait() const {
    return frame.promise().wait;
}

std::suspend_always Routine::Promise::yield_value(std::any value) {
    Suspend(NextFrame());
    root->yielded = std::move(value);
    return {};
}

void Routine::Promise::Suspend(Wait next) {
    root->wait = std::move(next);
}

std::coroutine_handle<> Routine::Promise::ResumeWaiter::await_suspend(Frame ended) const noexcept {
    Promise* waiter = ended.promise().waiter;
    if (!waiter) return std::noop_coroutine();
    waiter->root->innermost = waiter;
    return Frame::from_promise(*waiter);
}

}  // namespace rm
