#pragma once

#include <cstdint>
#include <functional>

namespace rm {

/// One of several actions that exclude each other, such as two animations that want the same sprite. The smaller
/// order runs first.
class OrderSequencyMethod {
public:
    OrderSequencyMethod(std::uint32_t order, std::function<void()> onStart, std::function<void()> onRemove)
        : order(order), OnStartExecuting(std::move(onStart)), OnRemoveFromExecuting(std::move(onRemove)) {}

    std::uint32_t order = 0;
    /// Either may be empty.
    std::function<void()> OnStartExecuting;
    std::function<void()> OnRemoveFromExecuting;
};

}  // namespace rm
