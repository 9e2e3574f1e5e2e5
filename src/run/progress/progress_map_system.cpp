/*
 * Keeps the marker registry and raises events as it changes. Initialize must come before the first
 * add; earlier lookups find nothing and removals do nothing.
 */
#include "run/progress/progress_map_system.h"

#include <stdexcept>

namespace rm {

void ProgressMapSystem::Initialize() {
    // Drops any previous registry with its markers, without raising the removed event for them.
    data.emplace();
    isInitialized = true;
    onInitialized.Raise();
}

void ProgressMapSystem::AddProgressMapItem(const std::shared_ptr<ProgressMapItem>& item) {
    if (!data) throw std::invalid_argument("The progress map has no registry yet for '" + item->GetId() + "'");
    data->Add(item->GetId(), item);
    onProgressMapItemAdded.Raise(item);
}

void ProgressMapSystem::RemoveProgressMapItem(std::string_view id) {
    if (!data) return;
    // Fetched before removal, so listeners still receive the marker.
    const std::shared_ptr<ProgressMapItem> item = GetProgressMapItem(id);
    if (item && data->Remove(id)) onProgressMapItemRemoved.Raise(item);
}

std::shared_ptr<ProgressMapItem> ProgressMapSystem::GetProgressMapItem(std::string_view id) const {
    if (!data) return nullptr;
    return data->GetOrDefault(id);
}

}  // namespace rm
