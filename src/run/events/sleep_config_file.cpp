/*
 * Turns the parsed sleep file into configurations, one per named member, and stops at the first
 * field that fails a check. Each configuration lives in `owned`, while `configs` maps its name to
 * a pointer there; the outcomes it points to are read through `outcomes`.
 */
#include "run/events/sleep_config_file.h"

#include "foundation/constants.h"

namespace rm {
namespace {

int Count(const JsonNode& entry, std::string_view key) {
    const int count = entry[key].Int();
    if (count < 0) entry[key].Fail("must not be negative");
    return count;
}

LocalizedString SystemText(const JsonNode& entry, std::string_view key) {
    const std::string text = entry[key].String();
    if (text.empty()) entry[key].Fail("names a text, and must not be empty");
    return {Constants::LOCALIZATION_TABLE_SYSTEM, text};
}

}  // namespace

SleepConfigFile::SleepConfigFile(const JsonNode& file) {
    for (const auto& [name, entry] : file.Members()) configs.Add(name, &Read(name, entry));
    if (configs.empty()) file.Fail("must hold at least one configuration");
    // Comes last, when the entries have had their fields read; any earlier, fields not yet reached
    // would count as unread.
    file.RejectUnread();
}

StageSystemConfigSleep& SleepConfigFile::Read(const std::string& name, const JsonNode& entry) {
    // A deque leaves its elements in place when it grows at the end, so the pointers already in
    // `configs` stay valid; a vector could move them.
    StageSystemConfigSleep& config = owned.emplace_back(name);
    config.tentConfig.maxFreeSleeps = Count(entry, "maxFreeSleeps");
    config.tentConfig.maxAvailableAdSleeps = Count(entry, "maxAvailableAdSleeps");
    config.tentConfig.outcome = &outcomes.Read(entry["tent"], name + " tent");
    config.sleptOnTheFloorOutcome = &outcomes.Read(entry["floor"], name + " floor");
    config.sleepQuestionLocalized = SystemText(entry, "question");
    config.sleepLeftAnswerLocalized = SystemText(entry, "floorAnswer");
    config.sleepRightAnswerLocalized = SystemText(entry, "tentAnswer");
    return config;
}

}  // namespace rm
