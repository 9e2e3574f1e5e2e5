/*
 * Checks how expeditions are read from JSON, where named modifiers, outcomes and containers refer
 * to one another. A sample with one expedition is read and followed through those names to the
 * finished objects. The same sample is then spoilt one place at a time, and each mistake must
 * raise a DataError that points at its field. Last, the shipped data is walked to see that its
 * texts exist and its outcomes fit the day log.
 */
#include "run/expedition/expedition_file.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/texts/localization.h"
#include "foundation/game_assets.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;

/// One expedition with one container, every luck and day stage sharing one outcome, to be spoilt a field at a time.
constexpr std::string_view sound = R"({
    "modifiers": {"coins": {"kind": "runCoins", "value": 8, "text": "sys_outcome_value", "icon": "icons/coin"},
                  "hurt": {"kind": "health", "value": -0.1, "percentage": true, "text": "sys_outcome_health_percent"}},
    "outcomes": {"purse": {"modifiers": ["coins"]}, "thorns": {"modifiers": ["hurt", "coins"]}},
    "scavenges": {"crate": {"prop": "props/crate", "successChance": 0.6, "failOutcomes": ["thorns"],
                            "luck": {"BadOne": 1, "GoodOne": 1, "GoodTwo": 1, "GoodThree": 1}}},
    "expeditions": {"moor": {
        "ways": {"outcome": 1, "scavenge": 2}, "adItemChance": 0.3, "scavenges": ["crate"],
        "luck": {"BadOne": 1, "GoodOne": 0, "GoodTwo": 0, "GoodThree": 0},
        "outcomes": {
            "BadOne": {"Morning": ["thorns"], "Afternoon": ["thorns"], "Evening": ["thorns", "purse"]},
            "GoodOne": {"Morning": ["purse"], "Afternoon": ["purse"], "Evening": ["purse"]},
            "GoodTwo": {"Morning": ["purse"], "Afternoon": ["purse"], "Evening": ["purse"]},
            "GoodThree": {"Morning": ["purse"], "Afternoon": ["purse"], "Evening": ["purse"]}
        }
    }}
})";

class ExpeditionFileTest : public testing::Test {
protected:
    ExpeditionFileTest() {
        UseGameAssets();
        // The texts must be loaded before a description can be asked for or a key looked up.
        Localization::Load();
    }
};

TEST_F(ExpeditionFileTest, ReadsAnExpeditionWithItsWaysContainersAndOutcomes) {
    const ExpeditionFile file(JsonNode::Parse(sound, "expeditions.json"));
    const StageSystemConfigExpedition& config = *file.Configs().At("moor");
    EXPECT_FLOAT_EQ(config.expeditionScavengeAdItemChance, 0.3f);
    ASSERT_EQ(config.expeditionScavenges.size(), 1u);
    const ExpeditionScavengeSO& crate = *config.expeditionScavenges[0];
    // The sample holds no such key: it is built from the container's name, so crate gives
    // log_scavenge_crate_question. In the same way the outcome thorns gives log_thorns below.
    EXPECT_EQ(crate.questionLogMessage.key, "log_scavenge_crate_question");
    // This key does not contain the container's name, unlike the question's.
    EXPECT_EQ(crate.questionOptionTry.key, "sys_scavenge_try");
    EXPECT_EQ(crate.failOutcomes[0]->logMessage.key, "log_thorns");
    EXPECT_EQ(crate.failOutcomes[0]->modifiers.size(), 2u);

    ExpeditionOutcomeConfigSO& luck = *config.expeditionOutcomeConfigSO;
    ASSERT_EQ(luck.outcomeMappings.size(), 4u);
    // Only BadOne lists two evening outcomes, so the count also shows that BadOne's mapping comes
    // first.
    EXPECT_EQ(luck.outcomeMappings[0].EveningOutcomes.size(), 2u);
    // BadOne has weight 1 and the other three have 0, so a random draw has one possible result;
    // repeating it shows that a zero weight is not drawn.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(luck.randomWeightedLuckType.Evaluate(), LuckType::BadOne);
    // The first modifier of thorns is hurt, whose value of -0.1 is shown multiplied by 100.
    EXPECT_EQ(crate.failOutcomes[0]->modifiers[0]->GetDescription(), "-10%") << "a share of health reads as percent";
}

TEST_F(ExpeditionFileTest, ReportsEachMistakeWithItsField) {
    struct Case {
        std::string_view from, to, field;
    };
    // Some rows look alike but break different rules. Leaving out the scavenge weight is reported
    // on that field, while giving both ways 0 is reported on ways as a whole, since nothing could
    // be drawn. Effects are counted with repeats: hurt, coins, coins, hurt makes 4 against a limit
    // of 3, though only two are distinct. The row that puts Lucky in place of GoodThree expects
    // GoodThree to be named.
    const Case cases[] = {
        {R"("kind": "runCoins")", R"("kind": "gold")", "modifiers.coins.kind"},
        {R"("successChance": 0.6)", R"("successChance": 1.5)", "successChance: must be from 0 to 1"},
        {R"("failOutcomes": ["thorns"])", R"("failOutcomes": [])", "failOutcomes: must hold at least one"},
        {R"("Evening": ["thorns", "purse"])", R"("Evening": [])", "BadOne.Evening"},
        {R"("GoodThree": {"Morning": ["purse"], "Afternoon": ["purse"], "Evening": ["purse"]})",
         R"("Lucky": {"Morning": ["purse"]})", "GoodThree"},
        {R"("ways": {"outcome": 1, "scavenge": 2})", R"("ways": {"outcome": 1})", "ways.scavenge"},
        {R"("ways": {"outcome": 1, "scavenge": 2})", R"("ways": {"outcome": 0, "scavenge": 0})", "ways: must give"},
        {R"("scavenges": ["crate"])", R"("scavenges": ["chest"])", "no container 'chest'"},
        {R"("modifiers": ["coins"]})", R"("modifiers": ["coin"]})", "no modifier 'coin'"},
        {R"("modifiers": ["hurt", "coins"])", R"("modifiers": ["hurt", "coins", "coins", "hurt"])",
         "outcomes.thorns.modifiers: holds 4 effects, and a day-log entry shows at most 3"},
        {R"("ways":)", R"("way": 1, "ways":)", "expeditions.moor.way: is not a field the game reads here"},
    };
    for (const Case& c : cases) {
        // Each row starts from the untouched sample, so mistakes do not add up from one row to the
        // next.
        const std::string spoilt = Replaced(sound, c.from, c.to);
        try {
            const ExpeditionFile file(JsonNode::Parse(spoilt, "expeditions.json"));
            ADD_FAILURE() << "read despite " << c.to;
        } catch (const DataError& error) {
            // Rows are matched on part of the error text, so they can give a path, a reason or
            // both.
            EXPECT_THAT(error.what(), HasSubstr(c.field)) << c.to;
        }
    }
}

TEST_F(ExpeditionFileTest, TheShippedExpeditionsLoadWithEveryTextInEnglish) {
    const ExpeditionFile file(JsonNode::Load(ExpeditionFile::file));
    // An exact count, so adding or removing a shipped expedition means changing this number.
    ASSERT_EQ(file.Configs().size(), 4u) << "one for each theme";
    // Only whether the text is found matters here; the text itself is thrown away, and no
    // placeholder values are passed.
    const auto has = [](const LocalizedString& text) {
        std::string found;
        return Localization::TryGet(text.table, text.key, {}, found);
    };
    for (const auto& [name, config] : file.Configs()) {
        for (const Ref<ExpeditionScavengeSO>& scavenge : config->expeditionScavenges) {
            for (const LocalizedString* text : {&scavenge->questionLogMessage, &scavenge->ignoreLogMessage,
                                                &scavenge->questionOptionIgnore, &scavenge->questionOptionTry}) {
                EXPECT_TRUE(has(*text)) << text->key;
            }
        }
        for (const LuckBasedDayStageOutcomeMapping& mapping : config->expeditionOutcomeConfigSO->outcomeMappings) {
            // The loop goes over pointers to the three lists, which avoids copying them. Night has
            // no list here.
            for (const auto* list : {&mapping.MorningOutcomes, &mapping.AfternoonOutcomes, &mapping.EveningOutcomes}) {
                for (const Ref<OutcomeSO>& outcome : *list) {
                    EXPECT_TRUE(has(outcome->logMessage)) << outcome->logMessage.key;
                    // The same limit of three that the reader enforces in the sample above,
                    // checked here on the finished objects.
                    EXPECT_LE(outcome->modifiers.size(), 3u) << outcome->name << ": the log's entries hold three chips";
                    for (const Ref<OutcomeModifier>& modifier : outcome->modifiers) {
                        EXPECT_TRUE(has(modifier->description)) << modifier->description.key;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace rm
