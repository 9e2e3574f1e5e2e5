#pragma once

#include <vector>

#include "combat/damage/entity_type_so.h"
#include "combat/damage/key_list_value_pair.h"
#include "engine/core/data_asset.h"
#include "stats/stat_type_so.h"

namespace rm {

/// Authored links from an attacker or target kind to the stats that bear on it. A kind may go unlisted.
class EntityTypeToStatTypeMapperSO final : public DataAsset {
public:
    using DataAsset::DataAsset;

    std::vector<KeyListValuePair<EntityTypeSO, Ref<StatTypeSO>>> defaultMappings;

    /// Null when the kind is not listed.
    const std::vector<Ref<StatTypeSO>>* GetStatTypesForEntityType(const Ref<EntityTypeSO>& entityType) const {
        return FindListValue(defaultMappings, entityType);
    }
};

}  // namespace rm
