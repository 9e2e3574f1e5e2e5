/*
 * Turns the title data's texts into typed records held in statics, then passes the feature list on
 * to the unlock database. The whole load succeeds or is undone: a failure at any step empties the
 * statics and reaches the caller, and the flag that blocks a second load is set last. A repeated
 * call therefore returns early only after a complete load.
 */
#include "backend/title_information.h"

#include <stdexcept>

#include "backend/title_information_json.ipp"
#include "engine/core/log.h"

namespace rm {

void TitleInformation::InitializeData(const OrderedMap<std::string, std::string>& data,
                                      IFeatureUnlockDatabase& featureUnlockDatabase) {
    using namespace ServerResponseModel;
    if (IsInitialized) return;
    // Stored before the parsing, because `GetTitleData` is given only a key to look up.
    titleData = data;
    try {
        missionConfig = GetTitleData<MissionConfig>("mission_config");
        conversionInfo = GetTitleData<ConversionInfo>("conversion_info");
        energyInfo = GetTitleData<EnergyInfo>("energy_info");
        featuresToUnlock = GetTitleData<std::vector<FeatureToUnlock>>("features_to_unlock");
        offlineEarningsConfig = GetTitleData<OfflineEarningsConfig>("offline_earnings_config");
        rateUsInfo = GetTitleData<RateUsInfo>("rateus_info");
        battleSpeedUpConfig = GetTitleData<BattleSpeedUpConfig>("speedup_config");
        dailyConfigSet = GetTitleData<DailyLoginCofigSet>("daily_login_config");
        // Inside the try, so that a missing feature list also discards the records parsed above.
        OverrideFeatureUnlockData(featureUnlockDatabase);
    } catch (...) {
        // Half a configuration is worse than none: the parts that read it would go on with it.
        Clear();
        throw;
    }
    IsInitialized = true;
}

void TitleInformation::OverrideFeatureUnlockData(IFeatureUnlockDatabase& featureUnlockDatabase) {
    // Only an absent list throws; a present but empty one passes and switches nothing.
    if (!featuresToUnlock) throw std::runtime_error("Title data 'features_to_unlock' is missing");
    for (const ServerResponseModel::FeatureToUnlock& feature : *featuresToUnlock) {
        if (!featureUnlockDatabase.SetFeatureEnabled(feature.featureID, feature.enabled)) {
            Log::Error("OverrideFeatureUnlockData(): FeatureUnlockData not found for back-end title data '{}'",
                       feature.featureID);
        }
    }
}

void TitleInformation::Clear() {
    missionConfig.reset();
    conversionInfo.reset();
    energyInfo.reset();
    featuresToUnlock.reset();
    offlineEarningsConfig.reset();
    rateUsInfo.reset();
    battleSpeedUpConfig.reset();
    dailyConfigSet.reset();
    titleData.clear();
    IsInitialized = false;
}

}  // namespace rm
