#include "run/day_night_cycle_handler_chain.h"

#include <algorithm>

namespace rm {

void DayNightCycleHandlerChain::TryAddHandler(IDayNightCycleHandler& handler) {
    if (std::ranges::find(handlers, Ref(&handler)) == handlers.end()) handlers.emplace_back(&handler);
}

void DayNightCycleHandlerChain::RemoveHandler(IDayNightCycleHandler& handler) {
    std::erase(handlers, Ref(&handler));
}

void DayNightCycleHandlerChain::RemoveAllHandlers() {
    handlers.clear();
}

void DayNightCycleHandlerChain::ProcessCycleStage(IDayNightCycleControl& control) {
    // A copy, because a handler may end the day and so make others join or leave.
    const std::vector<Ref<IDayNightCycleHandler>> current = handlers;
    for (const Ref<IDayNightCycleHandler>& handler : current) {
        if (handler) handler->HandleDayStage(control);
    }
}

}  // namespace rm
