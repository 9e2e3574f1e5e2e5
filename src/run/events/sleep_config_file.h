#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/assets/json_node.h"
#include "engine/core/ordered_map.h"
#include "run/events/stage_system_config_sleep.h"
#include "run/outcomes/outcome_reader.h"

namespace rm {

/// The nights' configurations as authored in assets/data/sleep.json, by the name that the stages' sleep events give
/// as their `config`. It owns them, and their outcomes, for as long as it lives.
///
///     "sleep_moor": {"maxFreeSleeps": 1, "maxAvailableAdSleeps": 1,
///                    "question": "sys_gameplay_sleep_question", "floorAnswer": "sys_gameplay_sleep_floor",
///                    "tentAnswer": "sys_gameplay_sleep_tent",
///                    "tent": {"log": "...", "modifiers": [...]}, "floor": {"log": "...", "modifiers": [...]}}
///
/// Texts are keys of the "System" table; outcomes are read as `OutcomeReader` says. Tent counts are never negative.
/// A mistake throws a `DataError` naming the file and the field.
class SleepConfigFile {
public:
    static constexpr std::string_view file = "data/sleep.json";

    explicit SleepConfigFile(const JsonNode& file);
    SleepConfigFile(const SleepConfigFile&) = delete;
    SleepConfigFile& operator=(const SleepConfigFile&) = delete;

    const OrderedMap<std::string, Ref<StageSystemConfigSleep>>& Configs() const { return configs; }

private:
    StageSystemConfigSleep& Read(const std::string& name, const JsonNode& entry);

    OutcomeReader outcomes;
    std::deque<StageSystemConfigSleep> owned;
    OrderedMap<std::string, Ref<StageSystemConfigSleep>> configs;
};

}  // namespace rm
