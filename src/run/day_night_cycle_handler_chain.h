#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "run/i_day_night_cycle_handler.h"

namespace rm {

class IDayNightCycleControl;

/// The handlers that the cycle reports each percent to, in the order they joined. Handlers join as they are
/// created and leave as they are destroyed; the cycle empties the chain when it goes.
class DayNightCycleHandlerChain {
public:
    /// Does nothing for a handler already there.
    static void TryAddHandler(IDayNightCycleHandler& handler);
    static void RemoveHandler(IDayNightCycleHandler& handler);
    static void RemoveAllHandlers();
    /// Handlers that have gone are skipped.
    static void ProcessCycleStage(IDayNightCycleControl& control);

private:
    static inline std::vector<Ref<IDayNightCycleHandler>> handlers;
};

}  // namespace rm
