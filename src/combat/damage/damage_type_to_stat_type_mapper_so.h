#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "combat/damage/damage_type_so.h"
#include "combat/damage/key_list_value_pair.h"
#include "engine/core/data_asset.h"
#include "stats/stat_type_so.h"

namespace rm {

/// Authored links from a damage kind to the stats that bear on it. Asking for a kind that is not listed throws.
class DamageTypeToStatTypeMapperSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<KeyListValuePair<DamageTypeSO, Ref<StatTypeSO>>> defaultMappings;

    const std::vector<Ref<StatTypeSO>>& GetStatTypesForDamageType(const Ref<DamageTypeSO>& damageType) const {
        if (const auto* found = FindListValue(defaultMappings, damageType)) return *found;
        throw std::out_of_range("Default damage type mapping not found for '" + KindName(damageType) + "'");
    }
};

}  // namespace rm
