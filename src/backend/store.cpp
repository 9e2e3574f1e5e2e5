/*
 * Joins the catalog and the store's offers to the game's items. Initialize first gives each known
 * item its catalog record, and chests their rules from the title data, then adds the first store's
 * offers to the items they sell. Content that does not fit stops the load with an exception. Clear
 * empties the segments and lets Initialize run again, but does not touch the items.
 */
#include "backend/store.h"

#include <stdexcept>

#include "backend/title_information_json.ipp"
#include "foundation/constants.h"
#include "items/item.h"

namespace rm {
namespace {

/// The privilege cards' pop-ups promise the gems a card brings with it.
void RequireBundledGems(const CatalogItem& record) {
    // The conditional yields a temporary, which this reference keeps alive for the lookup below.
    const auto& bundled = record.Bundle ? record.Bundle->BundledVirtualCurrencies : std::nullopt;
    const std::uint32_t* gems = bundled ? bundled->Find(Constants::HARD_CURRENCY) : nullptr;
    if (!gems || *gems == 0) {
        throw std::runtime_error("Store: the privilege card '" + record.ItemId + "' bundles no gems");
    }
}

}  // namespace

void Store::Initialize(const CatalogResult& catalogResult, const std::optional<std::vector<StoreResult>>& stores) {
    if (IsInitialized) return;
    // No list at all is accepted and loads the catalog alone; an empty one is refused, as front()
    // needs an element.
    if (stores && stores->empty()) throw std::runtime_error("Store::Initialize(): the list of stores is empty");
    LoadCatalogItems(catalogResult.Catalog);
    // Only the first store is sold from, and always as the hard-currency store.
    if (stores) LoadStore(Constants::STORE_ID_HC, stores->front());
    // Set last, so an exception above leaves the store uninitialized.
    IsInitialized = true;
}

const ShopStoreSegment* Store::GetShopStoreSegment(const std::string& storeID) {
    return _shopStoreSegments.Find(storeID);
}

void Store::Clear() {
    _shopStoreSegments.clear();
    IsInitialized = false;
}

void Store::LoadCatalogItems(const std::vector<CatalogItem>& records) {
    using ChestConfigs = OrderedMap<std::string, ServerResponseModel::ChestConfiguration>;
    const std::optional<ChestConfigs> chestConfigs = TitleInformation::GetTitleData<ChestConfigs>("chests_configs");
    for (const CatalogItem& record : records) {
        Item* item = Item::Get(record.ItemId);
        // Catalog records without a matching item are skipped, whereas a store offer for an
        // unknown item throws.
        if (!item) continue;
        if (record.ItemClass == Constants::CHEST_CLASS) {
            auto* chest = dynamic_cast<ItemDefinitionChest*>(item->Definition().Get());
            if (!chest) throw std::runtime_error("Store: the chest '" + record.ItemId + "' is not defined as a chest");
            const ServerResponseModel::ChestConfiguration* rules =
                chestConfigs ? chestConfigs->Find(record.ItemId) : nullptr;
            if (!rules) throw std::runtime_error("Store: 'chests_configs' has no entry for '" + record.ItemId + "'");
            // Copied, because `rules` points into a map that ends with this function.
            chest->chestConfiguration = *rules;
        }
        if (record.ItemClass == Constants::PRIVILEGE_CARD_CLASS) RequireBundledGems(record);
        item->SetCatalogItem(record);
    }
}

void Store::LoadStore(const std::string& storeId, const StoreResult& storeResult) {
    // Every id is checked before anything is stored, so an unknown one leaves no half-loaded
    // store, and the loop below can use Item::Get without a null check.
    for (const StoreItem& storeItem : storeResult.Store) {
        if (!Item::Exists(storeItem.ItemId)) {
            throw std::runtime_error("Store '" + storeResult.StoreId + "': no item '" + storeItem.ItemId + "'");
        }
    }
    // The segment is filed under the store's own id, while the items receive the id passed in.
    _shopStoreSegments.Add(storeResult.StoreId, ShopStoreSegment{storeResult});
    for (const StoreItem& storeItem : storeResult.Store) Item::Get(storeItem.ItemId)->AddStoreItem(storeId, storeItem);
}

}  // namespace rm
