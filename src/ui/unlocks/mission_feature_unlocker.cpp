/*
 * Adds MissionManager::Unlock to the base reveal, for features known before and new alike.
 */
#include "ui/unlocks/mission_feature_unlocker.h"

#include "profile/mission_manager.h"

namespace rm {

void MissionFeatureUnlocker::UnlockFeature(bool firstTime) {
    FeatureUnlocker::UnlockFeature(firstTime);
    MissionManager::Unlock();
}

}  // namespace rm
