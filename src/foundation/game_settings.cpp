/*
 * Loads the shipped settings and checks them. Get and Parse both go through Read, so a given text
 * meets the same rules as the real file.
 */
#include "foundation/game_settings.h"

#include <algorithm>

#include "engine/assets/json_node.h"

namespace rm {
namespace {

constexpr const char* settingsFile = "settings.json";
constexpr std::size_t saltLength = 31;

}  // namespace

const GameSettings& GameSettings::Get() {
    // A static local is initialised once even with several threads; if Read throws, the next call
    // tries again.
    static const GameSettings settings = Read(JsonNode::Load(settingsFile));
    return settings;
}

GameSettings GameSettings::Parse(const std::string& json) {
    return Read(JsonNode::Parse(json, settingsFile));
}

GameSettings GameSettings::Read(const JsonNode& settings) {
    GameSettings read;
    const JsonNode salt = settings["saveSalt"];
    read.saveSalt = salt.String();
    // An empty salt passes this test, so the length check below is what rejects it.
    const bool lowerCase = std::ranges::all_of(read.saveSalt, [](char c) { return c >= 'a' && c <= 'z'; });
    if (read.saveSalt.size() != saltLength || !lowerCase) {
        salt.Fail(fmt::format("must be {} lower-case letters", saltLength));
    }
    read.adMediationAppKey = settings["adMediationAppKey"].String();
    read.adMediationRewardedUnitId = settings["adMediationRewardedUnitId"].String();
    read.adMediationInterstitialUnitId = settings["adMediationInterstitialUnitId"].String();
    // Stays after the last field, since one read later would still count as unread here.
    settings.RejectUnread();
    return read;
}

}  // namespace rm
