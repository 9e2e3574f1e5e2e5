#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/data_asset.h"
#include "engine/core/event.h"
#include "engine/core/ordered_map.h"
#include "run/progress/progress_map_item.h"

namespace rm {

/// The progress map's markers by id, with events for whoever draws them. The registry is made by `Initialize`; until
/// then there are no markers to find.
class ProgressMapSystem final : public DataAsset {
public:
    using DataAsset::DataAsset;
    using Items = OrderedMap<std::string, std::shared_ptr<ProgressMapItem>>;

    Event<> onInitialized;
    Event<const std::shared_ptr<ProgressMapItem>&> onProgressMapItemAdded;
    Event<const std::shared_ptr<ProgressMapItem>&> onProgressMapItemRemoved;

    bool IsInitialized() const { return isInitialized; }
    /// A new empty registry.
    void Initialize();
    /// Marks it not initialised; the markers stay.
    void Reset() { isInitialized = false; }
    /// Throws `std::invalid_argument` for an id already present or before the first `Initialize`.
    void AddProgressMapItem(const std::shared_ptr<ProgressMapItem>& item);
    void RemoveProgressMapItem(std::string_view id);
    /// None when absent or before the first `Initialize`.
    std::shared_ptr<ProgressMapItem> GetProgressMapItem(std::string_view id) const;
    /// Throws `std::logic_error` before initialisation.
    template <class F>
    void ForEachProgressMapItem(F callback) const {
        if (!isInitialized) throw std::logic_error("System not initialzed");
        for (const auto& [id, item] : *data) callback(id, item);
    }

private:
    bool isInitialized = false;
    std::optional<Items> data;
};

}  // namespace rm
