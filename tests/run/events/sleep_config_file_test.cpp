/*
 * Checks how the nights' sleep settings are read from JSON, on one small inline sample and on the
 * data the game ships. The sample is first read whole and compared with the objects built from it.
 * Then it is spoilt in one place at a time, and the reader must throw a DataError that names the
 * field and the file.
 */
#include "run/events/sleep_config_file.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/assets/json_node.h"
#include "foundation/game_assets.h"
#include "run/outcomes/outcome_modifier_current_health.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;

/// One night's configuration, to be spoilt one field at a time.
constexpr std::string_view sound = R"({
    "sleep_moor": {
        "maxFreeSleeps": 2, "maxAvailableAdSleeps": 1,
        "question": "q", "floorAnswer": "floor", "tentAnswer": "tent",
        "tent": {"log": "tent_log", "modifiers": [
            {"kind": "health", "value": 0.4, "percentage": true, "text": "hp", "icon": "icons/heart"},
            {"kind": "merchantCoins", "value": 3, "text": "coins"}]},
        "floor": {"log": "floor_log", "table": "Dialogues", "modifiers": []}
    }
})";

class SleepConfigFileTest : public testing::Test {
protected:
    SleepConfigFileTest() { UseGameAssets(); }
};

TEST_F(SleepConfigFileTest, ReadsEachNightWithItsTentsTextsAndOutcomes) {
    const SleepConfigFile file(JsonNode::Parse(sound, SleepConfigFile::file));
    ASSERT_TRUE(file.Configs().Contains("sleep_moor"));
    const StageSystemConfigSleep& night = *file.Configs().At("sleep_moor");
    // The names differ between the two sides: floorAnswer becomes the left answer and tentAnswer
    // the right one.
    EXPECT_EQ(night.tentConfig.maxFreeSleeps, 2);
    EXPECT_EQ(night.tentConfig.maxAvailableAdSleeps, 1);
    EXPECT_EQ(night.sleepQuestionLocalized.key, "q");
    EXPECT_EQ(night.sleepLeftAnswerLocalized.key, "floor");
    // The sample gives tentAnswer no table, so System is the default; the floor's log names
    // Dialogues and keeps it.
    EXPECT_EQ(night.sleepRightAnswerLocalized.table, "System");

    const OutcomeSO& tent = *night.tentConfig.outcome;
    EXPECT_EQ(tent.logMessage.key, "tent_log");
    ASSERT_EQ(tent.modifiers.size(), 2u);
    const auto health = tent.modifiers[0].As<OutcomeModifierCurrentHealth>();
    // The cast gives null for a modifier of another kind, so this stops the test before the
    // pointer is used.
    ASSERT_TRUE(health);
    // The value stays the fraction 0.4 as written; the percentage flag shows only in the type.
    EXPECT_FLOAT_EQ(health->value, 0.4f);
    EXPECT_EQ(health->type, ValueModifierType::PERCENTAGE);
    EXPECT_NE(health->GetIcon(), nullptr);
    EXPECT_TRUE(tent.modifiers[1].As<OutcomeModifierInGameCurrencyShop>());
    EXPECT_EQ(night.sleptOnTheFloorOutcome->logMessage.table, "Dialogues");
    EXPECT_TRUE(night.sleptOnTheFloorOutcome->modifiers.empty());
}

TEST_F(SleepConfigFileTest, ReportsEachMistakeWithItsField) {
    const struct {
        const char* from;
        const char* to;
        // Matched as a part of the error text, so a row may give just the field's path. List
        // positions count from zero: merchantCoins is the second modifier, hence modifiers[1].
        const char* message;
    } mistakes[] = {
        {R"("maxFreeSleeps": 2)", R"("maxFreeSleeps": -1)", "sleep_moor.maxFreeSleeps: must not be negative"},
        {R"("question": "q")", R"("question": "")", "sleep_moor.question: names a text"},
        {R"("kind": "merchantCoins")", R"("kind": "gold")", "tent.modifiers[1].kind: 'gold' is not"},
        {R"("icon": "icons/heart")", R"("icon": "icons/nothing")", "tent.modifiers[0].icon"},
        {R"("floor": {"log": "floor_log",)", R"("floor": {)", "sleep_moor.floor.log"},
    };
    for (const auto& mistake : mistakes) {
        const std::string spoilt = Replaced(sound, mistake.from, mistake.to);
        try {
            const SleepConfigFile file(JsonNode::Parse(spoilt, SleepConfigFile::file));
            // Reached only when the constructor took the spoilt text without throwing.
            ADD_FAILURE() << "accepted " << mistake.to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(mistake.message)) << mistake.to;
            EXPECT_THAT(error.what(), HasSubstr(SleepConfigFile::file)) << mistake.to;
        }
    }
}

TEST_F(SleepConfigFileTest, TheShippedNightsLoad) {
    const SleepConfigFile file(JsonNode::Load(SleepConfigFile::file));
    for (const auto& [name, night] : file.Configs()) {
        // A shipped night must offer at least one sleep, free or by advert: 0 free and 1 by advert
        // passes, 0 and 0 fails.
        EXPECT_GE(night->tentConfig.maxFreeSleeps + night->tentConfig.maxAvailableAdSleeps, 1) << name;
    }
}

}  // namespace
}  // namespace rm
