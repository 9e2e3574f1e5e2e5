#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ordered_map.h"
#include "items/catalog_item.h"

namespace rm {

/// The shipped balance configuration as four JSON texts: the title data (an object of key -> the JSON text of its
/// record), the catalogue, the stores and the starting currencies.
class TitleConfig final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::string jsonTitleData;
    std::string jsonCatalog;
    std::string jsonCatalogStores;
    std::string jsonInitialCurrency;

    /// The game's own, from the readable files under assets/data/title/, where each title-data record is written out
    /// as JSON rather than as a text. Read once per process; a missing or malformed file throws, naming it.
    static const TitleConfig& Shipped();
    /// Fills the four texts from the files under `folder` of the assets.
    void LoadFiles(const std::string& folder);
};

/// One starting-currency entry. Only the code and the deposit are read.
struct InitialCurrency {
    std::string CurrencyCode;
    std::string DisplayName;
    int InitialDeposit = 0;
    int RechargeRate = 0;
    int RechargeMax = 0;
    std::string CurrencyCodeFull;
    RawJson GameManagerClassMetadata;

    template <class F>
    void Fields(F&& field) {
        field("CurrencyCode", CurrencyCode);
        field("DisplayName", DisplayName);
        field("InitialDeposit", InitialDeposit);
        field("RechargeRate", RechargeRate);
        field("RechargeMax", RechargeMax);
        field("CurrencyCodeFull", CurrencyCodeFull);
        field("GameManagerClassMetadata", GameManagerClassMetadata);
    }
};

/// The configuration as the back end reads it.
struct TitleContext {
    OrderedMap<std::string, std::string> TitleData;
    CatalogResult CatalogResult;
    /// Absent when the stores text is null.
    std::optional<std::vector<StoreResult>> StoresResults = std::vector<StoreResult>{};
};

}  // namespace rm
