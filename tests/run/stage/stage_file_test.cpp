#include "run/stage/stage_file.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "foundation/game_assets.h"
#include "run/events/sleep_config_file.h"
#include "run/expedition/expedition_file.h"
#include "run/stage/day_events_controller.h"
#include "run/stage/stage_days_so.h"
#include "run/stage/theme_enum.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;
using DayStage = DayNightCycleSystem::DayStage;

/// One stage of two days, to be spoilt one field at a time.
constexpr std::string_view sound = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
    "events": {
        "battle": {"kind": "battle", "config": "battle_easy"},
        "wave": {"kind": "wave"},
        "tent": {"kind": "sleep"},
        "camp": {"kind": "sleep"},
        "scout": {"kind": "expedition"}
    },
    "stages": [{
        "name": "stage_moor", "theme": "moor", "playEnergyCost": 5, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": 30, "stageEnemyBaseDamage": 5, "victoryReward": {"SC": [150, 200]},
        "expeditions": ["scout"],
        "days": [
            [{"event": "battle", "dayStage": "Evening"}, {"event": "tent", "dayStage": "Night"}],
            [{"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"}]
        ]
    }]
})";

class StageFileTest : public testing::Test {
protected:
    StageFileTest() {
        UseGameAssets();
        for (const Template* kind : {&battle, &wave, &boss, &shop, &expedition, &sleep}) {
            events.templatesByKind.Add(kind->Name(), kind);
        }
        events.configs.Add("battle_easy", &easy);
    }

    Template battle{"battle", {}}, wave{"wave", {}}, boss{"boss", {}}, shop{"shop", {}};
    Template expedition{"expedition", {}}, sleep{"sleep", {}};
    StageSystemConfig easy{"battle_easy"};
    StageFile::Events events;
};

TEST_F(StageFileTest, ReadsAStageWithItsDays) {
    StageFile file(JsonNode::Parse(sound, StageFile::file), events);
    const StageSO& stage = *file.Database().GetStageById(0);

    EXPECT_EQ(stage.name, "stage_moor");
    EXPECT_EQ(stage.Theme()->name, "moor");
    EXPECT_NE(stage.Theme()->background, nullptr);
    EXPECT_EQ(stage.PlayEnergyCost(), 5);
    EXPECT_EQ(stage.BattleVictoryBaseSoftCurrency(), 20);
    EXPECT_EQ(stage.StageEnemyBaseHealth(), 30);
    EXPECT_EQ(stage.StageEnemyBaseDamage(), 5);
    ASSERT_EQ(stage.VictoryReward().guaranteed.virtualCurrencies.size(), 1u);
    EXPECT_EQ(stage.VictoryReward().guaranteed.virtualCurrencies[0].info.max, 200);
    ASSERT_EQ(stage.Days().size(), 2u);
    const DayStageEventSystem& first = stage.Days()[0].eventSystemDayStages[0];
    EXPECT_FALSE(first.randomDayStage);
    EXPECT_EQ(first.dayStage, DayStage::Evening);
    EXPECT_EQ(first.eventDefinition, (SystemDefinition{&easy, &battle}));
    EXPECT_TRUE(stage.Days()[1].eventSystemDayStages[0].randomDayStage);
    const std::vector expeditions{SystemDefinition{nullptr, &expedition}};
    EXPECT_EQ(stage.DaysPreset()->ExpeditionEventDefinitions(), expeditions);

    EXPECT_EQ(file.Database().GetStageById(1), nullptr);
}

TEST_F(StageFileTest, ReportsEachMistakeWithItsField) {
    const struct {
        std::string_view from, to, message;
    } cases[] = {
        {R"("theme": "moor")", R"("theme": "fen")", "stages[0].theme: no theme 'fen'"},
        {"scenery/day_mask", "scenery/no_mask", "themes.moor.mask: no art"},
        {R"("kind": "wave")", R"("kind": "flood")", "events.wave.kind: the game has no event of the kind 'flood'"},
        {R"("config": "battle_easy")", R"("config": "battle_hard")", "events.battle.config: the game has no"},
        {R"("playEnergyCost": 5)", R"("playEnergyCost": -5)", "stages[0].playEnergyCost: must not be negative"},
        {R"({"SC": [150, 200]})", R"({"EN": [1, 2]})", "stages[0].victoryReward.EN: 'EN' is not a currency"},
        {"[150, 200]", "[200, 150]", "stages[0].victoryReward.SC: must be [least, most]"},
        {R"(["scout"])", R"(["wave"])", "stages[0].expeditions[0]: 'wave' is not an expedition"},
        {R"(["scout"])", "[]", "stages[0].days[0]: leaves a day stage free"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "battle", "dayStage": "Night"})",
         "stages[0].days[0][1].dayStage: another event of the day is fixed on this day stage"},
        {R"("dayStage": "Evening")", R"("dayStage": "Dusk")", "stages[0].days[0][0].dayStage: 'Dusk' is not"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "batle", "dayStage": "Evening"})",
         "stages[0].days[0][0].event: no event 'batle'"},
        // Sleep on Night, fixed, every day, with one sleep event for the whole stage.
        {R"({"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"})",
         R"({"event": "wave", "randomDayStage": true})", "stages[0].days[1]: every day ends with sleep"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "tent", "dayStage": "Evening"})",
         "stages[0].days[0][0]: sleep is fixed on Night and nowhere else"},
        {R"({"event": "wave", "randomDayStage": true})", R"({"event": "tent", "randomDayStage": true})",
         "stages[0].days[1][0]: sleep is fixed on Night and nowhere else"},
        {R"({"event": "wave", "randomDayStage": true}, {"event": "tent", "dayStage": "Night"})",
         R"({"event": "wave", "randomDayStage": true}, {"event": "camp", "dayStage": "Night"})",
         "stages[0].days[1][1].event: a stage sleeps with one event, and this one uses 'tent'"},
        {R"({"event": "battle", "dayStage": "Evening"})", R"({"event": "wave", "dayStage": "Evening"})",
         "stages[0].days[1][0].event: a run holds at most one wave"},
    };
    for (const auto& [from, to, message] : cases) {
        try {
            StageFile file(JsonNode::Parse(Replaced(sound, from, to), StageFile::file), events);
            ADD_FAILURE() << "no error for " << to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(message)) << to;
            EXPECT_THAT(error.what(), HasSubstr(StageFile::file)) << to;
        }
    }
}

TEST_F(StageFileTest, TheShippedStagesLoadAndKeepTheirRules) {
    const JsonNode shipped = JsonNode::Load(StageFile::file);
    const SleepConfigFile nights(JsonNode::Load(SleepConfigFile::file));
    for (const auto& [name, config] : nights.Configs()) events.configs.Add(name, config);
    const ExpeditionFile expeditions(JsonNode::Load(ExpeditionFile::file));
    for (const auto& [name, config] : expeditions.Configs()) events.configs.Add(name, config);
    for (const auto& [name, entry] : shipped["events"].Members()) {
        ASSERT_TRUE(events.templatesByKind.Contains(entry["kind"].String())) << name;
        if (entry.Has("config")) {
            ASSERT_TRUE(events.configs.Contains(entry["config"].String()))
                << name << ": give the test its configuration";
        }
    }
    StageFile file(shipped, events);

    const StageSO& first = *file.Database().GetStageById(0);
    EXPECT_GT(first.PlayEnergyCost(), 0);
    EXPECT_GT(first.StageEnemyBaseHealth(), 0);
    EXPECT_GT(first.StageEnemyBaseDamage(), 0);
    // The last event of a run is the one in the last day's Evening: the first stage ends on its boss.
    DayEventsController controller;
    controller.Initialize(first.DaysPreset(), static_cast<int>(first.Days().size()) - 1);
    EXPECT_EQ(controller.GetAllDayStagesSystemDefinitions()[2].eventTemplate, &boss);
}

}  // namespace
}  // namespace rm
