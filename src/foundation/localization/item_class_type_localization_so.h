#pragma once

#include <string>

#include "engine/core/data_asset.h"

namespace rm {

/// A text named by its table and key, read when it is shown.
struct LocalizedString {
    std::string table;
    std::string key;
};

/// The name of an item class, shown as the class of a revealed reward card.
class ItemClassTypeLocalizationSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    LocalizedString classTypeLocalized;
};

}  // namespace rm
