/*
 * Hands out inactive stage modules from a pool. Each request first tries the priority list, at the
 * position given by the number of modules counted so far, and then falls back to pool order or to
 * a random draw, even or weighted. A module is free while it is inactive in the hierarchy, so the
 * caller has to activate what it receives before asking again; nothing here marks it as taken.
 */
#include "run/world/stage_pool_module.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace rm {

void StagePoolModule::OnCreated() {
    Pool<StageModule>::OnCreated();
    // An empty pool has no module to copy and stays empty; one that already meets the minimum gets
    // no copies.
    if (pool.empty() || pool.size() >= minRequiredModulesAmount) return;
    // Only the first module is copied: with two modules and a minimum of five, three more of the
    // first are made.
    const Template* first = pool.front()->Object().SourceTemplate();
    if (!first)
        throw std::logic_error("StagePoolModule.OnCreated | Error: the first module of " + Object().name +
                               " was not made from a template, so it cannot be copied");
    while (pool.size() < minRequiredModulesAmount) pool.emplace_back(&Instantiate<StageModule>(first, &Object()));
    results.reserve(pool.size());
}

Ref<StageModule> StagePoolModule::GetItemByID(int id) {
    LastFetchedItemID = id;
    // `at` throws for an id outside the pool; a negative id turns into a huge index and throws
    // too.
    return pool.at(static_cast<std::size_t>(id));
}

bool StagePoolModule::IsAvailableToBeFetched(const StageModule& module) const {
    return !module.Object().IsActiveInHierarchy();
}

void StagePoolModule::ResetPool() const {
    // Deactivating is also what makes the modules available to be fetched again.
    for (const Ref<StageModule>& module : pool) module->ToggleActive(false);
}

Ref<StageModule> StagePoolModule::Count(Ref<StageModule> module) {
    // Ordinary picks advance the priority position as well: after three counted modules of either
    // kind, priority entry 3 is next.
    ++modulesPlacedLocally;
    return module;
}

Ref<StageModule> StagePoolModule::FetchPriorityModule() {
    // Past the end of the list, every request goes on to the ordinary pick.
    if (modulesPlacedLocally >= static_cast<int>(priorityModules.size())) return nullptr;
    const Ref<StageModule>& module = priorityModules[static_cast<std::size_t>(modulesPlacedLocally)];
    // An unset entry stops with an error instead of being skipped, which would hide the mistake in
    // the authored list.
    if (!module) {
        throw std::logic_error(
            "Fetch Priority Module returned a null StageModule. Check the PriorityModules from the pool " +
            Object().name);
    }
    // If the entry is in use, the caller falls back to an ordinary pick; once that pick is
    // counted, the entry's turn has passed.
    if (!IsAvailableToBeFetched(*module)) return nullptr;
    return Count(module);
}

Ref<StageModule> StagePoolModule::RequestRandomOrLinearObject() {
    return randomType == RandomType::LINEAR ? RequestLinearObject() : RequestRandomObject();
}

Ref<StageModule> StagePoolModule::RequestLinearObject() {
    if (Ref<StageModule> priority = FetchPriorityModule()) return priority;
    for (const Ref<StageModule>& module : pool) {
        if (IsAvailableToBeFetched(*module)) return Count(module);
    }
    // Having no free module is not logged here, unlike in the random request, so callers must
    // check for null.
    return nullptr;
}

Ref<StageModule> StagePoolModule::RequestRandomObject() {
    if (Ref<StageModule> priority = FetchPriorityModule()) return priority;
    // The list is a member that `PickWeighted` reads, so it must be rebuilt from the free modules
    // before each draw.
    filteredModules.clear();
    for (const Ref<StageModule>& module : pool) {
        if (IsAvailableToBeFetched(*module)) filteredModules.push_back(module);
    }
    if (filteredModules.empty()) {
        Log::Error("Could not fetch StageModule in {}: 0 Matches", Object().name);
        return nullptr;
    }
    // Any other type that gets here draws evenly and ignores the weights.
    if (randomType != RandomType::RANDOM_WEIGHTED) return Count(Random::Pick(filteredModules));
    return PickWeighted();
}

Ref<StageModule> StagePoolModule::PickWeighted() {
    int total = 0;
    for (const Ref<StageModule>& module : filteredModules) total += module->GetWeight();
    const int chance = Random::Int(0, total);
    int left = chance;
    for (const Ref<StageModule>& module : filteredModules) {
        // Weights 1, 3 and 2 total 6: a chance of 0 takes the first module, 1 to 3 the second, 4
        // and 5 the third. A module of weight 0 is not matched here.
        if (module->GetWeight() > left) return Count(module);
        left -= module->GetWeight();
    }
    // Reached when no weight exceeds what is left, for instance when every free module weighs 0.
    Log::Error(
        "StagePoolModule.RequestRandomObject Error: Returning the first module because could not evaluate the "
        "weight correctly (Total Weight: {0} | Chance: {1}",
        total, chance);
    return filteredModules.front();
}

}  // namespace rm
