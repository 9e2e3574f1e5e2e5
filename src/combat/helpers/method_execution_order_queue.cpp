/*
 * Keeps one method running and the rest in a list sorted by ascending order. TryExecute starts a
 * method or makes it wait; removing the running one starts the front of the list. Methods are
 * compared by pointer, so Remove needs the same shared object that was given to TryExecute.
 */
#include "combat/helpers/method_execution_order_queue.h"

#include <algorithm>

namespace rm {

MethodExecutionOrderQueue::MethodExecutionOrderQueue(int initialCapacity) {
    // A negative capacity counts as 0; cast to an unsigned size it would become enormous and
    // reserve would throw.
    priorityMethods.reserve(static_cast<std::size_t>(std::max(initialCapacity, 0)));
}

// Drops the running method and the waiting ones without calling their callbacks.
void MethodExecutionOrderQueue::Clear() {
    priorityMethods.clear();
    executingOrderSequencyMethod = nullptr;
}

void MethodExecutionOrderQueue::TryExecute(const Method& method) {
    if (!executingOrderSequencyMethod) {
        Start(method);
    } else if (executingOrderSequencyMethod == method) {
        return;
    } else if (executingOrderSequencyMethod->order < method->order) {
        Wait(method);
    } else {
        // With order 5 running, a newcomer of order 3 or 5 lands here. The displaced method is
        // inserted ahead of waiting ones of equal order, so it resumes before them.
        Wait(executingOrderSequencyMethod);
        Start(method);
    }
}

void MethodExecutionOrderQueue::Remove(const Method& method) {
    if (executingOrderSequencyMethod == method) {
        if (priorityMethods.empty()) {
            executingOrderSequencyMethod = nullptr;
            return;
        }
        if (method->OnRemoveFromExecuting) method->OnRemoveFromExecuting();
        // Copied, not referenced, because the erase below would invalidate a reference to the
        // front.
        const Method next = priorityMethods.front();
        priorityMethods.erase(priorityMethods.begin());
        Start(next);
        return;
    }
    const auto waiting = std::ranges::find(priorityMethods, method);
    if (waiting != priorityMethods.end()) priorityMethods.erase(waiting);
}

std::size_t MethodExecutionOrderQueue::FindIndexToInsertAt(const Method& method) const {
    const auto at =
        std::ranges::find_if(priorityMethods, [&](const Method& waiting) { return waiting->order >= method->order; });
    return static_cast<std::size_t>(at - priorityMethods.begin());
}

void MethodExecutionOrderQueue::Wait(const Method& method) {
    priorityMethods.insert(priorityMethods.begin() + static_cast<std::ptrdiff_t>(FindIndexToInsertAt(method)), method);
}

void MethodExecutionOrderQueue::Start(const Method& method) {
    // Set before the callback, which therefore already sees this method as the executing one.
    executingOrderSequencyMethod = method;
    if (method->OnStartExecuting) method->OnStartExecuting();
}

}  // namespace rm
