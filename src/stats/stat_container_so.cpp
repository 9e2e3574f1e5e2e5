/*
 * Keeps the stats in authored order and finds them by kind through a map that is built on first
 * need. Adding a stat drops the map, and the next look-up rebuilds it through `Initialize`, which
 * also clears the modifiers of stats not marked manual. Stats are therefore best added before any
 * source puts modifiers on them.
 */
#include "stats/stat_container_so.h"

#include <fmt/format.h>
#include <stdexcept>

namespace rm {

Stat& StatContainerSO::AddStat(Ref<StatTypeSO> type, float baseValue, bool manualInitialization) {
    // Until the next `Initialize` the look-up would not know the new stat, so it is built anew on the next look.
    statsLookUp.reset();
    return stats.emplace_back(type, baseValue, manualInitialization);
}

void StatContainerSO::Initialize() {
    statsLookUp.emplace();
    statsLookUp->reserve(stats.size());
    for (Stat& stat : stats) {
        if (!statsLookUp->emplace(stat.TypeSO(), &stat).second) {
            const std::string kind = stat.TypeSO() ? stat.TypeSO()->name : "";
            // A half-filled map must not survive the throw: `GetStatByType` would take it for a
            // finished one. Stats ahead of the duplicate have already been initialized.
            statsLookUp.reset();
            throw std::invalid_argument(
                fmt::format("The StatType '{}' appears twice in {}: each kind may have one stat.", kind, name));
        }
        if (!stat.ManualInitialization()) stat.Initialize();
    }
}

Stat& StatContainerSO::GetStatByType(const Ref<StatTypeSO>& statType) {
    if (!statsLookUp) Initialize();
    const auto found = statsLookUp->find(statType);
    if (found == statsLookUp->end()) {
        throw std::out_of_range(
            fmt::format("The StatType '{}' was not found at {}.", statType ? statType->name : "", name));
    }
    return *found->second;
}

std::string StatContainerSO::ToString() const {
    std::string text = "<color=green>-------------</color> Stat Container (" + name +
                       ") <color=green>-------------</color> | See details:";
    for (const Stat& stat : stats) text += "\n" + stat.ToString();
    return text;
}

}  // namespace rm
