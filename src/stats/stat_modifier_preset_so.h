#pragma once

#include <cstdint>
#include <string>

#include "engine/core/data_asset.h"
#include "foundation/localization/item_class_type_localization_so.h"
#include "stats/stat_type_modification.h"

namespace rm {

/// How a modifier's value is written into its text.
enum class LocalizationArgValueType : std::int32_t {
    RAW = 0,
    /// A fraction, shown times 100.
    PERCENTAGE = 1,
};

/// A modifier as the player reads it: its label and its value written into a text such as "+{VALUE}%".
class StatModifierPresetSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    LocalizationArgValueType localizationArgValueType = LocalizationArgValueType::RAW;
    /// Has a variable "VALUE"; may be left empty, and the value is then shown bare.
    LocalizedString valueWrapperLocalizedString;
    LocalizedString statLabelLocalizedString;
    StatTypeModification statTypeModification;

    std::string GetValueWrapperLocalized(float value) const;
    std::string GetStatLabelLocalized() const;
    const StatTypeModification& GetStatTypeModification() const { return statTypeModification; }
};

/// A preset whose value grows by level: `baseStat` + `levelGrowth` x level.
struct StatModifierPresetGrowth {
    Ref<StatModifierPresetSO> statModifierPreset;
    float baseStat = 0;
    float levelGrowth = 0;

    float GetValue(int level) const { return baseStat + levelGrowth * static_cast<float>(level); }
    std::string GetValueWrapperLocalizedForLevel(int level) const;
    std::string GetStatLabelLocalized() const;
};

}  // namespace rm
