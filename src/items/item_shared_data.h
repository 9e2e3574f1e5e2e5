#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_asset.h"
#include "engine/core/ordered_map.h"
#include "items/item_enums.h"

namespace rm {

class Sprite;

/// How items of each tier look in slots, pop-ups and the shop; one asset shared by every definition.
class ItemSharedDataTier final : public DataAsset {
public:
    enum class TextAlignment { Left, Center, Right };

    struct TierData {
        Tier tier = Tier::T0;
        std::string nameLocalized;
        const Sprite* defaultSlotFrame = nullptr;
        const Sprite* storeSlotFrame = nullptr;
        const Sprite* infoPopUpFrame = nullptr;
        const Sprite* tagSprite = nullptr;
        Color gradeIconColor;
        Color quantityTextColor;
        /// Its "{0}" is the quantity; empty writes the plain number.
        std::string quantityTextFormat;
        TextAlignment quantityTextAlignment = TextAlignment::Right;
    };

    using DataAsset::DataAsset;

    std::vector<TierData> tierDatas;

    /// Rebuilds the look-up from `tierDatas`; throws when a tier is listed twice.
    void OnEnable();
    /// Throws when the tier has no entry.
    const TierData& GetTierData(Tier tier);

private:
    OrderedMap<Tier, const TierData*> byTier;
    bool built = false;
};

/// The icon and name of each category, indexed by the category's value.
class ItemSharedDataCategory final : public DataAsset {
public:
    struct CategoryData {
        const Sprite* icon = nullptr;
        /// The localization key of the category's name.
        std::string nameLocalization;
    };

    using DataAsset::DataAsset;

    std::vector<CategoryData> categoryDatas;

    /// Throws when the category lies beyond the list.
    const CategoryData& GetCategoryData(Category category) const;
};

}  // namespace rm
