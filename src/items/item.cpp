/*
 * Keeps the process-wide registry of items and answers price questions from the records attached
 * to them. Register comes first, then the catalogue record and store entries, and the price
 * methods read what those left. Setup that is missing throws, while a currency that is merely
 * absent from the record gives -1.
 */
#include "items/item.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "items/record_json.ipp"

namespace rm {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The character goes in as unsigned because `tolower` is undefined for negative values other
    // than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

Item& Item::Register(Ref<ItemDefinition> definition) {
    const std::string& id = definition->name;
    if (Exists(id)) throw std::invalid_argument("Two item definitions are named '" + id + "'");
    // The constructor is private, so `make_unique` cannot call it. The registry owns the item, and
    // the reference holds until the registry is cleared.
    return *registry.Add(id, std::unique_ptr<Item>(new Item(definition)));
}

Item* Item::Get(const std::string& id) {
    if (id.empty()) return nullptr;
    const std::unique_ptr<Item>* item = registry.Find(id);
    return item ? item->get() : nullptr;
}

Item::Item(Ref<ItemDefinition> definition)
    : id(definition->name), category(CategoryName(definition->category)), definition(definition) {
    // The tier tag is lower case while the category keeps its own spelling; item sets have to be
    // written the same way.
    sets["tier"].Add(LowerCase(TierName(definition->tier)));
    sets["category"].Add(category);
    // Other items get no "special" tag at all, which is different from carrying "false".
    if (const auto* equipment = dynamic_cast<const ItemDefinitionEquipment*>(definition.Get())) {
        sets["special"].Add(equipment->isSpecialGrade ? "true" : "false");
    }
}

void Item::SetCatalogItem(CatalogItem record) {
    // Parsed into a local first, so a throw leaves the previous record and custom data untouched.
    // Empty custom data replaces the old map with an empty one.
    OrderedMap<std::string, std::string> customData;
    if (!record.CustomData.empty()) {
        try {
            RecordJson::Read(RecordJson::Json::parse(record.CustomData), customData);
        } catch (const std::exception& error) {
            throw std::runtime_error("The catalogue's 'CustomData' of '" + id +
                                     "' is not an object of texts: " + error.what());
        }
    }
    catalogItem = std::move(record);
    catalogCustomData = std::move(customData);
}

void Item::AddStoreItem(const std::string& storeId, const StoreItem& storeItem) {
    if (!storeItems) storeItems.emplace();
    if (!storeItems->Contains(storeId)) storeItems->Add(storeId, storeItem);
}

const StoreItem* Item::GetStoreItem(const std::string& storeId) const {
    if (!storeItems || storeId.empty()) return nullptr;
    return storeItems->Find(storeId);
}

std::int64_t Item::GetVirtualCurrencyPrice(const std::string& storeId) const {
    const std::string code(CurrencyCode(definition->virtualCurrencyCodePrice));
    if (code == "RM" || code == "EN") {
        throw std::logic_error("GetVirtualCurrencyPrice() should not be called to get '" + code + "' price");
    }
    // With a store price of 80 and a catalogue price of 100, the result is 80 for that store and
    // 100 without a store id. A store entry lacking this currency falls through to the catalogue,
    // and only then is a catalogue record required.
    if (const StoreItem* storeItem = GetStoreItem(storeId)) {
        if (const std::uint32_t* price = storeItem->VirtualCurrencyPrices.Find(code)) return *price;
    }
    if (!catalogItem) throw std::logic_error("CatalogItem is null. Cannot retrieve virtual currency price.");
    const std::uint32_t* price = catalogItem->VirtualCurrencyPrices.Find(code);
    // The 64-bit result keeps -1 distinct from every unsigned 32-bit price.
    return price ? std::int64_t(*price) : -1;
}

std::int64_t Item::GetBundledVirtualCurrencyAmount() const {
    if (!catalogItem) throw std::logic_error("CatalogItem is null. Cannot retrieve bundled virtual currency amount.");
    if (!catalogItem->Bundle) {
        throw std::logic_error("CatalogItem.Bundle is null. Cannot retrieve bundled virtual currency amount.");
    }
    const auto& currencies = catalogItem->Bundle->BundledVirtualCurrencies;
    if (!currencies) {
        throw std::logic_error(
            "CatalogItem.Bundle.BundledVirtualCurrencies is null. Cannot retrieve bundled virtual currency amount.");
    }
    const std::uint32_t* amount = currencies->Find(std::string(CurrencyCode(definition->virtualCurrencyCodeReward)));
    return amount ? std::int64_t(*amount) : -1;
}

}  // namespace rm
