/*
 * Writes a modifier's value and label in the player's language. A growth preset first works out
 * the value for the level and then leaves the text to the preset it refers to, which must be set.
 */
#include "stats/stat_modifier_preset_so.h"

#include <fmt/format.h>

#include "foundation/localization/string_localizer.h"

namespace rm {
namespace {

constexpr float percentScale = 100;

std::string Localize(const LocalizedString& text, const TextArgs* args) {
    std::string result;
    StringLocalizer::GetLocalizedString(text.table, text.key, args, result);
    return result;
}

}  // namespace

std::string StatModifierPresetSO::GetValueWrapperLocalized(float value) const {
    // Returns before the percentage scaling, so 0.25 is shown as "0.25" even for a `PERCENTAGE`
    // preset.
    if (valueWrapperLocalizedString.key.empty()) return fmt::format("{}", value);
    // 0.25 becomes 25, so a text "+{VALUE}%" reads "+25%".
    if (localizationArgValueType == LocalizationArgValueType::PERCENTAGE) value = value * percentScale;
    const TextArgs args{{"VALUE", fmt::format("{}", value)}};
    return Localize(valueWrapperLocalizedString, &args);
}

std::string StatModifierPresetSO::GetStatLabelLocalized() const {
    return Localize(statLabelLocalizedString, nullptr);
}

std::string StatModifierPresetGrowth::GetValueWrapperLocalizedForLevel(int level) const {
    return statModifierPreset->GetValueWrapperLocalized(GetValue(level));
}

std::string StatModifierPresetGrowth::GetStatLabelLocalized() const {
    return statModifierPreset->GetStatLabelLocalized();
}

}  // namespace rm
