#pragma once

#include <memory>
#include <vector>

#include "combat/helpers/order_sequency_method.h"

namespace rm {

/// Runs one of several mutually exclusive methods at a time. A new method takes over from the running one unless
/// the running one's order is smaller; whichever does not run waits, by ascending order, and runs when the one
/// before it is removed. A method that is taken over from is not told.
class MethodExecutionOrderQueue {
public:
    using Method = std::shared_ptr<OrderSequencyMethod>;

    explicit MethodExecutionOrderQueue(int initialCapacity = 0);

    void Clear();
    void TryExecute(const Method& method);
    void Remove(const Method& method);

    /// Empty when nothing runs.
    const Method& Executing() const { return executingOrderSequencyMethod; }
    const std::vector<Method>& Waiting() const { return priorityMethods; }

private:
    /// Before the first waiting method of an equal or greater order.
    std::size_t FindIndexToInsertAt(const Method& method) const;
    void Wait(const Method& method);
    void Start(const Method& method);

    std::vector<Method> priorityMethods;
    Method executingOrderSequencyMethod;
};

}  // namespace rm
