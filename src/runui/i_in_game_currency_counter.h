#pragma once

#include "engine/core/math.h"

namespace rm {

/// The run's coin counter: it adds the amount to the run's coins at once and flies the coins in from the start,
/// spread over the radius, counting the text up as they land.
class IInGameCurrencyCounter {
public:
    virtual ~IInGameCurrencyCounter() = default;

    virtual void AddAnimating(int amount, Vec3 startPosition, float spawnRadius) = 0;
};

}  // namespace rm
