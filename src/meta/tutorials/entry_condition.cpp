/*
 * Checks a set of entry requirements against the route, last run, inventory, currencies, stage
 * progress and completed tutorials. The checks run in turn, and the first that fails settles the
 * answer. Route, run and stage requirements are passed over while their source has no data.
 */
#include <algorithm>

#include "items/item.h"
#include "meta/tutorials/tutorial_records.h"
#include "meta/tutorials/tutorial_system.h"
#include "profile/inventory.h"
#include "profile/player_information.h"
#include "profile/stage_information.h"
#include "run/stage_run_result.h"
#include "ui/routes/route_system.h"

namespace rm {
namespace {

bool OwnsAtLeast(const std::string& itemId, int least) {
    const Item* item = Item::Get(itemId);
    // An id the game does not know cannot be asked for, so it asks for nothing.
    if (!item) return true;
    if (!PlayerInformation::inventory) return false;
    // An item that is not in the inventory fails even when `least` is 0, since there must be
    // something to count.
    const Inventory::ItemPtr owned = PlayerInformation::inventory->FindItemByID(item->Category(), itemId);
    return owned && owned->Quantity() >= least;
}

}  // namespace

bool EntryCondition::MetCondition() const {
    if (RouteSystem::IsInitialized()) {
        // A `routeDepth` of 0 or less accepts any depth.
        if (routeDepth > 0 && RouteSystem::CurrentDepth() != routeDepth) return false;
        if (!routeExact.empty() && !RouteSystem::IsAtRoute(routeExact)) return false;
    }
    // `lastRunIsVictory` has three states: unset accepts either outcome, while false demands a run
    // that was not won.
    if (StageRunResult::HasResult() && lastRunIsVictory && StageRunResult::Data->victory != *lastRunIsVictory) {
        return false;
    }
    for (const auto& [itemId, least] : items) {
        if (!OwnsAtLeast(itemId, least)) return false;
    }
    for (const auto& [code, least] : currencies) {
        if (PlayerInformation::currencyInfo.GetCurrencyValue(code) < least) return false;
    }
    // Being at the named stage is enough: for stage 5, progress of 5 passes and 4 does not.
    if (atOrAfterStage && StageInformation::IsInitialized() &&
        PlayerInformation::playerStageProgress.stageId < *atOrAfterStage) {
        return false;
    }
    return std::ranges::all_of(tutorialsCompleted, &TutorialSystem::IsTutorialComplete);
}

}  // namespace rm
