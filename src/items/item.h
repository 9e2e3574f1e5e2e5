#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "items/catalog_item.h"
#include "items/i_item.h"
#include "items/item_definition.h"

namespace rm {

/// One registered item: its definition, the tags that reward tables choose it by, and, from loading step three on,
/// its catalogue record and store prices. The registry holds one per definition for the whole process; a soft
/// restart keeps it.
class Item final : public IItem {
public:
    /// Registers the definition under its asset name; throws when the name is taken.
    static Item& Register(Ref<ItemDefinition> definition);
    /// Null for an empty or unknown id.
    static Item* Get(const std::string& id);
    static bool Exists(const std::string& id) { return Get(id) != nullptr; }
    static const OrderedMap<std::string, std::unique_ptr<Item>>& GetAll() { return registry; }
    static int CountAll() { return static_cast<int>(registry.size()); }
    /// Forgets every item. For tests only: the game keeps its registry for the whole process.
    static void ClearRegistry() { registry.clear(); }

    const std::string& ID() const override { return id; }
    const OrderedMap<std::string, OrderedSet<std::string>>& Sets() const override { return sets; }
    /// The category's name, which is the catalogue's item class.
    const std::string& Category() const { return category; }
    const Ref<ItemDefinition>& Definition() const { return definition; }

    bool HasCatalogItem() const { return catalogItem.has_value(); }
    const std::optional<CatalogItem>& GetCatalogItem() const { return catalogItem; }
    /// The catalogue record's custom data by key; null when it has none.
    const std::string* CatalogItemCustomData(const std::string& key) const { return catalogCustomData.Find(key); }

    /// Attaches the record and reads its custom data; throws when that is not an object of texts.
    void SetCatalogItem(CatalogItem record);
    /// The first entry per store is kept.
    void AddStoreItem(const std::string& storeId, const StoreItem& storeItem);
    /// Null when the store id is empty or the store has no entry for this item.
    const StoreItem* GetStoreItem(const std::string& storeId) const;

    /// In the definition's price currency: the store's price, else the catalogue's, else -1 when neither has one.
    /// Throws for "RM" or "EN" prices, and when no catalogue record is attached.
    std::int64_t GetVirtualCurrencyPrice(const std::string& storeId = {}) const;
    /// The bundle's amount of the definition's reward currency, or -1 when it has none. Throws when the record, its
    /// bundle or the bundle's currencies are missing.
    std::int64_t GetBundledVirtualCurrencyAmount() const;

private:
    explicit Item(Ref<ItemDefinition> definition);

    static inline OrderedMap<std::string, std::unique_ptr<Item>> registry;

    std::string id;
    std::string category;
    Ref<ItemDefinition> definition;
    OrderedMap<std::string, OrderedSet<std::string>> sets;
    std::optional<CatalogItem> catalogItem;
    OrderedMap<std::string, std::string> catalogCustomData;
    std::optional<OrderedMap<std::string, StoreItem>> storeItems;
};

}  // namespace rm
