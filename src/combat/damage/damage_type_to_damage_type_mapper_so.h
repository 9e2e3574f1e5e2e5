#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/damage/damage_type_so.h"
#include "combat/damage/key_list_value_pair.h"
#include "engine/core/data_asset.h"

namespace rm {

/// A damage kind with a number attached.
struct DamageTypeFloatWrapper {
    Ref<DamageTypeSO> type;
    float value = 0;
};

/// Authored links from a damage kind to other damage kinds, for the stat and damage rules to consult. A kind that
/// is not listed is an authoring mistake, so asking for one throws.
class DamageTypeToDamageTypeMapperSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<KeyListValuePair<DamageTypeSO, Ref<DamageTypeSO>>> defaultMappings;
    std::vector<KeyListValuePair<DamageTypeSO, DamageTypeFloatWrapper>> floatMappings;

    const std::vector<Ref<DamageTypeSO>>& GetDamageTypesForDamageType(const Ref<DamageTypeSO>& damageType) const {
        if (const auto* found = FindListValue(defaultMappings, damageType)) return *found;
        throw std::out_of_range("Default damage type mapping not found for '" + KindName(damageType) + "'");
    }
    const std::vector<DamageTypeFloatWrapper>& GetFloatDamageTypesForDamageType(
        const Ref<DamageTypeSO>& damageType) const {
        if (const auto* found = FindListValue(floatMappings, damageType)) return *found;
        throw std::out_of_range("Float damage type mapping not found for '" + KindName(damageType) + "'");
    }
};

}  // namespace rm
