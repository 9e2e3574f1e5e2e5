#pragma once

#include <string>

namespace rm {

class JsonNode;

/// The values that ship in `settings.json` rather than in the code: the save files' salt and the ad service's
/// registration. Read once, on first use; a missing or malformed value throws, naming the file and the field, so
/// start-up stops before it touches a save.
class GameSettings {
public:
    static const GameSettings& Get();

    /// 31 lower-case letters. It never changes: files written under another salt no longer load.
    std::string saveSalt;
    std::string adMediationAppKey;
    std::string adMediationRewardedUnitId;
    std::string adMediationInterstitialUnitId;

    /// Reads the settings from `json` as if it were the shipped file.
    static GameSettings Parse(const std::string& json);

private:
    static GameSettings Read(const JsonNode& settings);
};

}  // namespace rm
