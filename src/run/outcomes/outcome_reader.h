#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/assets/json_node.h"
#include "run/outcomes/outcome_so.h"

namespace rm {

/// Reads outcomes as the data files write them, and owns what it reads for as long as it lives. An outcome is the
/// text its day-log entry shows and the effects it hands the player, each with its chip's text and icon:
///
///     {"log": "sys_gameplay_sleep_tent_log",
///      "modifiers": [{"kind": "health", "value": 0.3, "percentage": true, "text": "sys_outcome_health_percent",
///                     "icon": "icons/heart"}]}
///
/// Kinds: `health` (current health, in points or as a share of the most with `percentage`), `runCoins` and
/// `merchantCoins` (the run's two purses, whole numbers), `currency` (a meta currency `id`, "SC" or "HC"), and
/// `stat` (a `value` on each of the `stats` for the rest of the run, of `type` `ADD`, the default, or
/// `PERCENT_COMPOUND`; `PERCENT_AGGREGATE` is read as compounding, as an outcome never aggregates). Texts are keys of
/// the "System" table unless a `table` is named beside them. A mistake throws a `DataError` with its field.
class OutcomeReader {
public:
    OutcomeSO& Read(const JsonNode& entry, std::string name);
    /// One effect on its own, for files that name their effects once and share them among outcomes.
    Ref<OutcomeModifier> ReadModifier(const JsonNode& entry, std::string name);

    /// A day-log entry has this many chips, one an effect, and an outcome with more could not be shown.
    static constexpr std::size_t mostEffects = 3;
    /// Throws a `DataError` for an outcome's list of effects longer than a day-log entry shows.
    static void CheckEffectCount(const JsonNode& list);

private:
    std::deque<OutcomeSO> outcomes;
    std::deque<std::unique_ptr<OutcomeModifier>> modifiers;
};

}  // namespace rm
