#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/i_feature_unlock_database.h"
#include "backend/records/title_records.h"
#include "engine/core/ordered_map.h"

namespace rm {

/// The balance configuration, parsed once per process at loading step two from the title data, and kept through
/// soft restarts. A key that the title data lacks leaves its record empty; the code that needs it fails when it
/// reads it.
class TitleInformation {
public:
    static inline std::optional<ServerResponseModel::MissionConfig> missionConfig;
    static inline std::optional<ServerResponseModel::ConversionInfo> conversionInfo;
    static inline std::optional<ServerResponseModel::EnergyInfo> energyInfo;
    static inline std::optional<std::vector<ServerResponseModel::FeatureToUnlock>> featuresToUnlock;
    static inline std::optional<ServerResponseModel::OfflineEarningsConfig> offlineEarningsConfig;
    static inline std::optional<ServerResponseModel::RateUsInfo> rateUsInfo;
    static inline std::optional<ServerResponseModel::BattleSpeedUpConfig> battleSpeedUpConfig;
    static inline std::optional<ServerResponseModel::DailyLoginCofigSet> dailyConfigSet;
    /// Key -> the JSON text of its record.
    static inline OrderedMap<std::string, std::string> titleData;
    static inline bool IsInitialized = false;

    /// Parses the known keys and lets "features_to_unlock" switch the features. Does nothing the second time. Throws,
    /// naming the key and member, when a text does not fit its record, or when "features_to_unlock" is missing;
    /// then nothing is kept.
    static void InitializeData(const OrderedMap<std::string, std::string>& data,
                               IFeatureUnlockDatabase& featureUnlockDatabase);
    /// Sets each listed feature's flag; an id that no feature has is logged and skipped.
    static void OverrideFeatureUnlockData(IFeatureUnlockDatabase& featureUnlockDatabase);

    /// The record of `key`, or none when the title data lacks it; defined in `title_information_json.ipp`.
    template <class T>
    static std::optional<T> GetTitleData(const std::string& key);

    static const auto& GetMissionConfig() { return missionConfig; }
    static const auto& GetConversionInfo() { return conversionInfo; }
    static const auto& GetEnergyInfo() { return energyInfo; }
    static const auto& GetFeaturesToUnlock() { return featuresToUnlock; }
    static const auto& GetOfflineEarningsConfig() { return offlineEarningsConfig; }
    static const auto& GetRateUsInfo() { return rateUsInfo; }
    static const auto& GetBattleSpeedUpConfig() { return battleSpeedUpConfig; }
    static const auto& GetDailyLoginCofigSet() { return dailyConfigSet; }

    /// Forgets everything: after a failed parse, and between tests.
    static void Clear();
};

}  // namespace rm
