/*
 * Checks the shipped stage file from both sides: that what it holds can be played, and that
 * damaged copies of it are refused with a message that names the place. The first tests read the
 * finished catalogue and the game's database. The later ones alter the file's text in memory,
 * parse it again and look at the error thrown, so they depend on the exact wording of the shipped
 * file.
 */
#include "content/gameplay/stage_catalogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "content/gameplay/boss_event.h"
#include "content/gameplay/stage_event_templates.h"
#include "content/gameplay/wave_event.h"
#include "content/shared_assets.h"
#include "platform/asset_files.h"
#include "run/stage/day_events_controller.h"
#include "run/stage/stage_so.h"
#include "run/stage/theme_enum.h"
#include "support/engine_test.h"
#include "support/replaced.h"

namespace rm {
namespace {

// Counted from zero among the parts of a day, so the planner must return at least three
// definitions.
constexpr int eveningIndex = 2;

using StageCatalogueTest = EngineTest;

// Compares addresses, not contents: an event counts as the game's own when it points at the very
// template registered under a kind, whether among the stage events or the wave events.
bool IsAKindOfTheGame(const Template* eventTemplate) {
    const auto isIt = [&](const auto& kind) { return kind.second == eventTemplate; };
    return std::ranges::any_of(StageEventTemplates().templatesByKind, isIt) ||
           std::ranges::any_of(WaveEventTemplates(), isIt);
}

TEST_F(StageCatalogueTest, EveryShippedDayPlansEventsOfTheGamesOwnKindsAndEachRunEndsOnAFight) {
    const StageDatabase& stages = StageCatalogue::Shipped().Database();
    // Without this an empty database would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(stages.GetAllStages().empty());
    for (const Ref<StageSO>& stage : stages.GetAllStages()) {
        SCOPED_TRACE(stage->name);
        EXPECT_GT(stage->PlayEnergyCost(), 0);
        EXPECT_TRUE(stage->MergeSystemSettings());
        // An ASSERT, because the next check reads through the theme.
        ASSERT_TRUE(stage->Theme());
        EXPECT_TRUE(stage->Theme()->iconTemplate) << "its island on the world tab";

        DayEventsController planner;
        const int days = static_cast<int>(stage->Days().size());
        for (int day = 0; day < days; ++day) {
            // One planner serves all the days and is set up afresh for each. Days count from 0
            // here and from 1 in the message.
            planner.Initialize(stage->DaysPreset(), day);
            for (const SystemDefinition& planned : planner.GetAllDayStagesSystemDefinitions()) {
                EXPECT_TRUE(IsAKindOfTheGame(planned.eventTemplate)) << "day " << day + 1;
            }
        }
        // The event in the last day's Evening is the run's last, and a run is won by a fight: a battle or its boss.
        planner.Initialize(stage->DaysPreset(), days - 1);
        // For a stage of two days this is day index 1. The stage needs at least one day, or the
        // index would be -1.
        const Template* last = planner.GetAllDayStagesSystemDefinitions()[eveningIndex].eventTemplate;
        EXPECT_TRUE(last == &StageEventTemplates().battle || last == &BossEventTemplate());
    }
}

TEST_F(StageCatalogueTest, TheStartUpFillsTheGamesDatabaseOnceInTheFilesOrder) {
    const StageDatabase& loaded = LoadShippedStages();
    EXPECT_EQ(&loaded, &Assets().stages);
    // The second load must add nothing: the lists are compared afterwards, and a repeated stage
    // would make them differ.
    LoadShippedStages();
    EXPECT_EQ(Assets().stages.GetAllStages(), StageCatalogue::Shipped().Database().GetAllStages());
    EXPECT_EQ(Assets().stages.GetStageById(0)->name, "stage_first_steps");
}

TEST_F(StageCatalogueTest, AStageWithoutABackpackIsRefusedByName) {
    const std::string shipped = AssetFiles::Read(StageFile::file);
    // The text must match the file to the letter, comma included, so that what remains is still
    // valid JSON and the refusal comes from the missing backpack.
    const std::string bagless = Replaced(shipped, R"("backpack": "moor",)", "");
    try {
        const StageCatalogue catalogue(JsonNode::Parse(bagless, StageFile::file));
        ADD_FAILURE() << "a stage without a backpack was read";
    } catch (const DataError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("data/stages.json: stages[0]: has no backpack"));
        EXPECT_THAT(error.what(), testing::HasSubstr("(stage 'stage_first_steps')"));
    }
}

TEST_F(StageCatalogueTest, AnEventWithoutAConfigurationOfItsOwnKindIsRefusedAsTheFileLoads) {
    const std::string shipped = AssetFiles::Read(StageFile::file);
    // The first case drops the config altogether; the second names one that belongs to another
    // kind. Each authored text has to appear in the shipped file exactly as written here.
    const struct {
        std::string_view authored, changed, error;
    } cases[] = {
        {R"("merchant": {"kind": "shop", "config": "merchant_moor"})", R"("merchant": {"kind": "shop"})",
         "events.merchant: an event of the kind 'shop' needs a config"},
        {R"("boss_troll": {"kind": "boss", "config": "boss_bog_troll"})",
         R"("boss_troll": {"kind": "boss", "config": "sleep_moor"})",
         "events.boss_troll.config: 'sleep_moor' is not a configuration of the kind 'boss'"},
    };
    for (const auto& given : cases) {
        SCOPED_TRACE(given.changed);
        try {
            const StageCatalogue catalogue(
                JsonNode::Parse(Replaced(shipped, given.authored, given.changed), StageFile::file));
            // Reached when nothing was thrown. Catching the error by hand, and not just expecting
            // a throw, lets its message be checked.
            ADD_FAILURE() << "the stages were read";
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(given.error));
        }
    }
}

}  // namespace
}  // namespace rm
