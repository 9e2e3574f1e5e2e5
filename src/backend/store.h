#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "items/catalog_item.h"

namespace rm {

/// One loaded store.
struct ShopStoreSegment {
    StoreResult StoreItemsResult;
    const std::vector<StoreItem>& Items() const { return StoreItemsResult.Store; }
};

/// Joins the shipped catalogue and stores to the item registry at loading step three, once per process: each
/// registered item gets its catalogue record, each chest its rules from the title data "chests_configs", and the
/// first store's items their prices under the hard-currency store's id.
class Store {
public:
    static inline bool IsInitialized = false;

    /// Records of items that the registry lacks are skipped. Throws for a registered chest
    /// without rules, a chest item whose definition is not a chest, a store item that is not registered, or a
    /// present but empty list of stores.
    static void Initialize(const CatalogResult& catalogResult, const std::optional<std::vector<StoreResult>>& stores);
    /// Null when no store has that id.
    static const ShopStoreSegment* GetShopStoreSegment(const std::string& storeID);

    /// Forgets the segments. Between tests; the game keeps them for the whole process.
    static void Clear();

private:
    static void LoadCatalogItems(const std::vector<CatalogItem>& records);
    static void LoadStore(const std::string& storeId, const StoreResult& storeResult);

    static inline OrderedMap<std::string, ShopStoreSegment> _shopStoreSegments;
};

}  // namespace rm
