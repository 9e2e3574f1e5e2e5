#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>

#include "engine/assets/json_node.h"
#include "engine/core/ordered_map.h"
#include "run/expedition/expedition_outcome_config_so.h"
#include "run/expedition/expedition_scavenge_so.h"
#include "run/expedition/stage_system_config_expedition.h"
#include "run/outcomes/outcome_reader.h"
#include "run/outcomes/outcome_so.h"

namespace rm {

/// The expeditions as authored in assets/data/expeditions.json: the effects outcomes carry, the outcomes, the
/// containers to scavenge, and one configuration per expedition event, which the stages' events name. It owns
/// every asset it makes for as long as it lives; the game's copy lives as long as the process. Effects are named once
/// and shared among outcomes, each read as `OutcomeReader` reads one.
///
/// An outcome's log text is the "Dialogues" entry "log_" + its name; a container's question and the line when it
/// is left alone are "log_scavenge_" + its name + "_question" and "_ignore". Reading checks what an expedition
/// relies on: weights that can draw something, chances from 0 to 1, outcomes for every luck and every day stage from
/// Morning to Evening, and containers with failures to fall back on. Each mistake throws a `DataError` naming the
/// file and the field.
///
///     "modifiers": {"coins_few": {"kind": "runCoins", "value": 10, "text": "sys_outcome_value", "icon":
///     "icons/coin"}}, "outcomes": {"moor_found_purse": {"modifiers": ["coins_few"]}}, "scavenges": {"crate": {"prop":
///     "props/crate", "successChance": 0.6, "failOutcomes": ["moor_splinters"],
///                   "luck": {"BadOne": 1, "GoodOne": 4, "GoodTwo": 2, "GoodThree": 1}}},
///     "expeditions": {"expedition_moor": {"ways": {"outcome": 1, "scavenge": 1}, "adItemChance": 0.3,
///                     "scavenges": ["crate"], "luck": {...}, "outcomes": {"BadOne": {"Morning": [...], ...}}}}
class ExpeditionFile {
public:
    static constexpr std::string_view file = "data/expeditions.json";
    /// The expedition event's ways, in the order of its sub-systems: a configuration weighs them by these names.
    static constexpr std::array<std::string_view, 2> ways{"outcome", "scavenge"};

    /// Reads and checks the file; throws a `DataError` at the first mistake.
    explicit ExpeditionFile(const JsonNode& file);
    ExpeditionFile(const ExpeditionFile&) = delete;
    ExpeditionFile& operator=(const ExpeditionFile&) = delete;
    ~ExpeditionFile();

    /// By the name that a stage's event gives as its configuration.
    const OrderedMap<std::string, Ref<StageSystemConfigExpedition>>& Configs() const { return configs; }

private:
    void ReadModifiers(const JsonNode& list);
    void ReadOutcomes(const JsonNode& list);
    void ReadScavenges(const JsonNode& list);
    void ReadExpedition(const std::string& name, const JsonNode& entry);
    Ref<OutcomeSO> OutcomeOf(const JsonNode& name) const;
    std::vector<Ref<OutcomeSO>> OutcomeList(const JsonNode& list) const;

    // Deques, so that what the configurations point at stays where it is as more is read.
    OutcomeReader reader;
    std::deque<OutcomeSO> ownedOutcomes;
    std::deque<ExpeditionScavengeSO> ownedScavenges;
    std::deque<ExpeditionOutcomeConfigSO> ownedOutcomeConfigs;
    std::deque<StageSystemConfigExpedition> ownedConfigs;
    OrderedMap<std::string, Ref<OutcomeModifier>> modifiers;
    OrderedMap<std::string, OutcomeSO*> outcomes;
    OrderedMap<std::string, ExpeditionScavengeSO*> scavenges;
    OrderedMap<std::string, Ref<StageSystemConfigExpedition>> configs;
};

}  // namespace rm
