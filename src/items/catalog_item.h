#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "items/record_fields.h"

namespace rm {

/// The currencies that buying an item's bundle grants.
struct CatalogItemBundle {
    std::optional<OrderedMap<std::string, std::uint32_t>> BundledVirtualCurrencies;

    template <class F>
    void Fields(F&& field) {
        field("BundledVirtualCurrencies", BundledVirtualCurrencies);
    }
};

/// One item of the shipped catalogue: its class, its prices and its custom data. Other members of the file are
/// ignored.
struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    /// A JSON object of texts, which the item reads into its catalogue custom data.
    std::string CustomData;
    OrderedMap<std::string, std::uint32_t> VirtualCurrencyPrices;
    std::optional<CatalogItemBundle> Bundle;

    template <class F>
    void Fields(F&& field) {
        field("ItemId", ItemId);
        field("ItemClass", ItemClass);
        field("CustomData", CustomData);
        field("VirtualCurrencyPrices", VirtualCurrencyPrices);
        field("Bundle", Bundle);
    }
};

struct CatalogResult {
    std::vector<CatalogItem> Catalog;

    template <class F>
    void Fields(F&& field) {
        field("Catalog", Catalog);
    }
};

/// An item's price in one store.
struct StoreItem {
    std::string ItemId;
    OrderedMap<std::string, std::uint32_t> VirtualCurrencyPrices;

    template <class F>
    void Fields(F&& field) {
        field("ItemId", ItemId);
        field("VirtualCurrencyPrices", VirtualCurrencyPrices);
    }
};

struct StoreResult {
    std::string StoreId;
    std::vector<StoreItem> Store;
    RawJson MarketingData;

    template <class F>
    void Fields(F&& field) {
        field("StoreId", StoreId);
        field("Store", Store);
        field("MarketingData", MarketingData);
    }
};

}  // namespace rm
