/*
 * Keeps a sorted list of hand-over points and an index to the next one. Creation repairs the ids
 * and joins the handler chain, Initialize draws and sorts the points, and each report from the
 * chain is compared with the point at the index. A match moves the index on and raises the event;
 * once the list is used up, reports are ignored until ResetProcessing.
 */
#include "run/day_cycle_handler.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/day_night_cycle_handler_chain.h"
#include "run/i_day_night_cycle_control.h"

namespace rm {
namespace {

constexpr int fullPercent = 100;

std::string IdPrefix(DayStage stage) {
    switch (stage) {
        case DayStage::Afternoon: return "afternoon";
        case DayStage::Evening: return "evening";
        case DayStage::Night: return "night";
        default: return "morning";
    }
}

}  // namespace

void DayCycleHandler::OnCreated() {
    GiveEveryBorrowerAUniqueId();
    DayNightCycleHandlerChain::TryAddHandler(*this);
}

void DayCycleHandler::OnDestroyed() {
    DayNightCycleHandlerChain::RemoveHandler(*this);
}

void DayCycleHandler::GiveEveryBorrowerAUniqueId() {
    std::set<std::string> taken;
    for (const DayStageBorrower& borrower : dayStageBorrower) taken.insert(borrower.id);
    // `taken` holds the ids in use anywhere in the list, `kept` those already claimed by an entry,
    // so the first holder of a duplicated id keeps it.
    std::set<std::string> kept;
    std::map<DayStage, int> counters;
    for (DayStageBorrower& borrower : dayStageBorrower) {
        if (!borrower.id.empty() && kept.insert(borrower.id).second) continue;
        std::string fresh;
        // With two Evening points both called evening_0, the second tries evening_0, finds it
        // taken and becomes evening_1.
        do {
            fresh = IdPrefix(borrower.dayStage) + "_" + std::to_string(counters[borrower.dayStage]++);
        } while (taken.contains(fresh));
        Log::Warning("Generated new unique ID '{}' for DayStageBorrower (previous id: '{}').", fresh, borrower.id);
        borrower.id = fresh;
        taken.insert(fresh);
        kept.insert(fresh);
    }
}

void DayCycleHandler::Initialize() {
    for (DayStageBorrower& borrower : dayStageBorrower) {
        if (!borrower.manualDayStage) {
            // The upper bound of the draw is exclusive, hence the + 1; Night is not drawn.
            borrower.dayStage = static_cast<DayStage>(
                Random::Int(static_cast<int>(DayStage::Morning), static_cast<int>(DayStage::Evening) + 1));
        }
        borrower.resolvedPercentage =
            std::clamp(Random::Int(borrower.dayStagePercentageMinMax.min, borrower.dayStagePercentageMinMax.max + 1), 0,
                       fullPercent);
    }
    // Only the point at the index is tested, so the list must run in the order the day reaches it:
    // Morning 40, Morning 70, Afternoon 10.
    std::ranges::stable_sort(dayStageBorrower, [](const DayStageBorrower& a, const DayStageBorrower& b) {
        return std::pair(a.dayStage, a.resolvedPercentage) < std::pair(b.dayStage, b.resolvedPercentage);
    });
}

void DayCycleHandler::HandleDayStage(IDayNightCycleControl& control) {
    if (processingBorrowerIndex >= dayStageBorrower.size()) return;
    cycleControl = &control;
    const DayStageBorrower& borrower = dayStageBorrower[processingBorrowerIndex];
    if (control.Stage() != borrower.dayStage || control.ElapsedPercentage() != borrower.resolvedPercentage) return;
    // Moved on before the raise, so that a listener that ends the day inside the hand-over starts the next day at
    // its first point.
    ++processingBorrowerIndex;
    // Copied, so the listener's id stays valid should the list change during the raise.
    const std::string id = borrower.id;
    OnDayStageBorrowed.Raise(id, control);
}

}  // namespace rm
