/*
 * Finds features by scanning the list and switches them by id; `Load` disables all of them, so
 * running it after the title data was applied would undo that.
 */
#include "profile/feature_unlock_database.h"

namespace rm {

void FeatureUnlockDatabase::Load() {
    for (const Ref<FeatureUnlockData>& feature : database) feature->enabled = false;
}

FeatureUnlockData* FeatureUnlockDatabase::Get(const std::string& featureId) const {
    for (const Ref<FeatureUnlockData>& feature : database) {
        if (feature->featureID == featureId) return feature.Get();
    }
    return nullptr;
}

bool FeatureUnlockDatabase::SetFeatureEnabled(const std::string& featureId, bool enabled) {
    FeatureUnlockData* feature = Get(featureId);
    // An unknown id changes nothing.
    if (!feature) return false;
    feature->enabled = enabled;
    return true;
}

}  // namespace rm
