#pragma once

#include <string>
#include <vector>

#include "backend/i_feature_unlock_database.h"
#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "profile/feature_unlock_data.h"

namespace rm {

/// Every feature that can be unlocked. Title data switches them on by id.
class FeatureUnlockDatabase final : public DataAsset, public IFeatureUnlockDatabase {
public:
    using DataAsset::DataAsset;

    std::vector<Ref<FeatureUnlockData>> database;

    /// Once, when content has filled the list: every feature starts disabled until the title data enables it.
    void Load();

    /// Throws for an index beyond the list.
    FeatureUnlockData& Get(int index) const { return *database.at(index); }
    /// The first feature with that id, or null.
    FeatureUnlockData* Get(const std::string& featureId) const;

    bool SetFeatureEnabled(const std::string& featureId, bool enabled) override;
};

}  // namespace rm
