/*
 * Tests a menu feature's condition against the loaded stages, profile or tutorials, and records a
 * met one in the player's unlocked-feature map. That map is the shared state: the check reads it,
 * and unlocking changes it, stores it and then raises the event.
 */
#include "profile/feature_unlock_data.h"

#include "backend/local_backend.h"
#include "engine/texts/localization.h"
#include "foundation/constants.h"
#include "items/record_json.ipp"
#include "profile/player_information.h"
#include "profile/stage_information.h"

namespace rm {

namespace {

// User data that only the player's own client reads.
constexpr int privatePermission = 0;

}  // namespace

std::string FeatureUnlockData::FeatureNameLocalized() const {
    return Localization::Get(Constants::LOCALIZATION_TABLE_SYSTEM, featureNameLocalized);
}

bool FeatureUnlockData::IsFeatureServerUnlocked() const {
    // Only the presence of the key counts; the value stored under it is not read.
    return PlayerInformation::IsInitialized() && enabled &&
           PlayerInformation::playerFeatureUnlocked.Contains(featureID);
}

bool FeatureUnlockData::TryServerUnlockFeature() {
    if (!enabled || !PlayerInformation::IsInitialized() || !UnlockCondition()) return false;
    // Written before the event, so a listener that asks `IsFeatureServerUnlocked` already gets
    // true.
    PlayerInformation::playerFeatureUnlocked[featureID] = true;
    LocalBackend::UpdateUserData("feature_unlocked", RecordJson::ToText(PlayerInformation::playerFeatureUnlocked),
                                 privatePermission);
    OnUnlock.Raise(*this);
    return true;
}

bool FeatureUnlockAfterStage::UnlockCondition() const {
    return StageInformation::IsInitialized() && PlayerInformation::IsInitialized() &&
           PlayerInformation::playerStageProgress.stageId >= atOrAfterStageIndex;
}

bool FeatureUnlockTutorialData::UnlockCondition() const {
    // Calling an empty `std::function` throws, so it is tested first.
    return IsTutorialComplete && IsTutorialComplete(tutorialId);
}

}  // namespace rm
