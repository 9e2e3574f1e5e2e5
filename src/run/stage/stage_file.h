#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/json_node.h"
#include "engine/core/ordered_map.h"
#include "profile/stage_database.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/stage_so.h"
#include "run/stage/system_definition.h"
#include "run/stage/theme_enum.h"

namespace rm {

/// The stages as authored in assets/data/stages.json: their costs, enemy strength, rewards, themes and days. It owns
/// every asset it makes for as long as it lives; the game's copy lives as long as the process.
///
/// An event is authored once under a name, with its kind and, for kinds that take one, the name of its
/// configuration; days and expeditions then name events. The game supplies the template of each kind and the
/// configurations by name. Reading checks the rules that the run relies on: every day sleeps, fixed on Night, and
/// nowhere else, with one sleep event per stage; a run holds at most one wave; no two fixed events share a day stage;
/// expeditions are of the expedition kind and are there whenever a day can leave a stage free; reward tables pay only
/// soft and hard currency. Each mistake throws a `DataError` naming the file and the field.
///
///     "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
///     "events": {"sleep_tent": {"kind": "sleep", "config": "sleep_tent"}},
///     "stages": [{"name": "stage_moor", "theme": "moor", "playEnergyCost": 5, "battleVictoryBaseSoftCurrency": 20,
///                 "stageEnemyBaseHealth": 40, "stageEnemyBaseDamage": 6, "victoryReward": {"SC": [100, 150]},
///                 "expeditions": ["expedition_moor"],
///                 "days": [[{"event": "sleep_tent", "dayStage": "Night"}, {"event": "shop", "randomDayStage":
///                 true}]]}]
class StageFile {
public:
    static constexpr std::string_view file = "data/stages.json";
    static constexpr std::string_view sleepKind = "sleep";
    static constexpr std::string_view waveKind = "wave";
    static constexpr std::string_view expeditionKind = "expedition";

    /// What the game has for the events to name.
    struct Events {
        /// Every kind an event may be of.
        OrderedMap<std::string, const Template*> templatesByKind;
        OrderedMap<std::string, Ref<StageSystemConfig>> configs;
    };

    /// Reads and checks the stages; throws a `DataError` at the first mistake.
    StageFile(const JsonNode& file, const Events& events);
    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;
    ~StageFile();

    StageDatabase& Database() { return database; }

private:
    /// An event as the file names it.
    struct AuthoredEvent {
        std::string kind;
        SystemDefinition definition;
    };

    void ReadThemes(const JsonNode& themes);
    void ReadEvents(const JsonNode& list, const Events& events);
    StageSO& ReadStage(const JsonNode& entry);
    const AuthoredEvent& EventOf(const JsonNode& name) const;
    StageSO::Day ReadDay(const JsonNode& day, bool hasExpeditions, std::string& sleepEvent, int& waves) const;

    // Deques, so that what the stages point at stays where it is as more is read.
    std::deque<ThemeEnum> ownedThemes;
    std::deque<StageSO> ownedStages;
    std::deque<StageDaysSO> ownedDays;
    OrderedMap<std::string, ThemeEnum*> themes;
    OrderedMap<std::string, AuthoredEvent> authoredEvents;
    StageDatabase database{"stages"};
};

}  // namespace rm
