#include "foundation/game_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/asset_files.h"

namespace rm {
namespace {

constexpr const char* settingsFile = "settings.json";
constexpr std::size_t saltLength = 31;

std::string ReadText(const nlohmann::json& settings, const char* field, const std::string& fileName) {
    const auto value = settings.find(field);
    if (value == settings.end() || !value->is_string() || value->get_ref<const std::string&>().empty()) {
        throw std::runtime_error(fmt::format("{}: '{}' is missing or not a text", fileName, field));
    }
    return value->get<std::string>();
}

}  // namespace

const GameSettings& GameSettings::Get() {
    static const GameSettings settings = Parse(AssetFiles::Read(settingsFile), settingsFile);
    return settings;
}

GameSettings GameSettings::Parse(const std::string& json, const std::string& fileName) {
    const nlohmann::json settings = nlohmann::json::parse(json, nullptr, false);
    if (!settings.is_object()) throw std::runtime_error(fileName + ": not a JSON object");

    GameSettings parsed;
    parsed.saveSalt = ReadText(settings, "saveSalt", fileName);
    const bool lowerCase = std::ranges::all_of(parsed.saveSalt, [](char c) { return c >= 'a' && c <= 'z'; });
    if (parsed.saveSalt.size() != saltLength || !lowerCase) {
        throw std::runtime_error(fmt::format("{}: 'saveSalt' must be {} lower-case letters", fileName, saltLength));
    }
    parsed.adMediationAppKey = ReadText(settings, "adMediationAppKey", fileName);
    parsed.adMediationRewardedUnitId = ReadText(settings, "adMediationRewardedUnitId", fileName);
    parsed.adMediationInterstitialUnitId = ReadText(settings, "adMediationInterstitialUnitId", fileName);
    return parsed;
}

}  // namespace rm
