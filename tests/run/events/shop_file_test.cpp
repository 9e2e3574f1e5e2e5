/*
 * Checks how the merchants' data file becomes skills and shop configurations, and how its mistakes
 * are reported. One valid text serves both tests: the first reads it as it stands, the second
 * damages a single place at a time and expects an error that names the field and the file. The
 * file refers to the run's variables by name, so the fixture supplies a table that links those
 * names to real objects.
 */
#include "run/events/shop_file.h"

#include <gmock/gmock.h>

#include <string>

#include "engine/assets/json_node.h"
#include "foundation/game_assets.h"
#include "support/replaced.h"

namespace rm {
namespace {

using testing::HasSubstr;
using Rarity = ShopSkill::Rarity;

/// One merchant with a skill of every kind, to be spoilt one field at a time.
constexpr std::string_view sound = R"({
    "skills": {
        "boots": {"kind": "stat", "rarity": "Common", "price": 1, "icon": "icons/defense", "title": "t",
                  "description": "d", "stats": ["defense"], "value": 2},
        "penny": {"kind": "count", "rarity": "Common", "price": 2, "icon": "icons/coin", "title": "t",
                  "description": "d", "variable": "perBattle", "value": 1},
        "mud": {"kind": "factor", "rarity": "Common", "price": 1, "once": true, "icon": "icons/speed", "title": "t",
                "description": "d", "variable": "speed", "value": -0.4},
        "cry": {"kind": "attackBuff", "rarity": "Rare", "price": 2, "nextBattleOnly": true, "icon": "icons/swords",
                "title": "t", "description": "d", "value": 0.3, "type": "PERCENT_AGGREGATE"},
        "stand": {"kind": "attackBuff", "rarity": "Rare", "price": 4, "icon": "icons/power", "title": "t",
                  "description": "d", "value": 0.5, "type": "PERCENT_COMPOUND", "atOrBelowHealth": 0.3},
        "tonic": {"kind": "health", "rarity": "Epic", "price": 3, "icon": "icons/heart", "chipIcon": "icons/star",
                  "title": "t", "description": "d", "value": 0.6, "percentage": true}
    },
    "merchants": {
        "moor": {"getAllAdLimit": 2, "skills": ["boots", "penny", "mud", "cry", "stand", "tonic", "boots"],
                 "layoutGroups": [
                     {"threshold": 0, "layouts": [{"getAllByAd": true, "slots": [
                         {"rarity": "Common", "free": true}, {"rarity": "Common", "ad": true},
                         {"rarity": "Rare", "keepPlace": true}]}]},
                     {"threshold": 5, "layouts": [{"slots": [
                         {"rarity": "Rare"}, {"rarity": "Rare"}, {"rarity": "Epic"}]}]}]}
    }
})";

class ShopFileTest : public testing::Test {
protected:
    ShopFileTest() {
        UseGameAssets();
        // These keys are the names that the skills' "variable" fields use. A name missing from the
        // table is reported as an error, as the "gravity" case shows.
        variables.factors.Add("speed", &speed);
        variables.counts.Add("perBattle", &perBattle);
    }

    // Its own name differs from its key: the error about lowering it says 'enemy speed', although
    // the file writes "speed".
    FloatVariable speed{"enemy speed", 1};
    CustomVariables::IntVariable perBattle{"coins per battle"};
    ShopFile::Variables variables;
};

TEST_F(ShopFileTest, ReadsEachSkillByKindAndEachMerchantsLayouts) {
    const ShopFile file(JsonNode::Parse(sound, ShopFile::file), variables);
    // The "kind" field decides the class of the skill. The cast comes back empty for another
    // class, so it is asserted before its fields are read.
    const auto count = file.Skills().At("penny").As<ShopSkillIntVariableModifier>();
    ASSERT_TRUE(count);
    // Compares identity: the skill must change the run's own variable and not a copy of it.
    EXPECT_EQ(count->intVariable, Ref<CustomVariables::IntVariable>(&perBattle));
    EXPECT_EQ(count->inGamePrice, 2);
    EXPECT_EQ(count->outcomeIcon, count->icon) << "the chip shows the offer's own icon unless told otherwise";
    const auto factor = file.Skills().At("mud").As<ShopSkillFloatVariableModifier>();
    ASSERT_TRUE(factor);
    EXPECT_TRUE(factor->singlePurchase);
    EXPECT_EQ(factor->floatVariable, Ref<FloatVariable>(&speed));
    const auto tonic = file.Skills().At("tonic").As<ShopSkillCurrentHealthModifier>();
    ASSERT_TRUE(tonic);
    EXPECT_EQ(tonic->type, ValueModifierType::PERCENTAGE);
    // The tonic names a "chipIcon" of its own, unlike the penny above.
    EXPECT_NE(tonic->outcomeIcon, tonic->icon);
    EXPECT_EQ(tonic->rarity, Rarity::Epic);

    // The two attack buffs are told apart by their conditions: "cry" is limited to the next
    // battle, while "stand" works at or below a share of health.
    ASSERT_TRUE(file.NextBattleAttackSkill());
    EXPECT_EQ(file.NextBattleAttackSkill()->name, "cry");
    EXPECT_EQ(file.NextBattleAttackSkill()->statModifierType, StatModifierType::PERCENT_COMPOUND)
        << "an aggregate percentage is taken as compounding";
    ASSERT_TRUE(file.LowHealthAttackSkill());
    EXPECT_FLOAT_EQ(file.LowHealthAttackSkill()->activateAtOrBelowHealth, 0.3f);

    const StageSystemConfigShop& moor = *file.Configs().At("moor");
    EXPECT_EQ(moor.getAllAdLimit, 2);
    EXPECT_EQ(moor.skills.size(), 6u) << "a skill named twice is sold as one";
    ASSERT_EQ(moor.layoutGroups.size(), 2u);
    // The group from 0 coins, whose layout can be had as a whole for an ad.
    const ShopLayout& poor = moor.layoutGroups[0].shopLayouts[0];
    EXPECT_TRUE(poor.canGetAllByAd);
    EXPECT_TRUE(poor.slots[0].isFree);
    EXPECT_TRUE(poor.slots[1].canWatchAd);
    // "keepPlace" in the file is the slot's exemption from shuffling.
    EXPECT_TRUE(poor.slots[2].ignoreShuffle);
    EXPECT_EQ(moor.layoutGroups[1].inGameCurrencyThreshold, 5);
}

TEST_F(ShopFileTest, ReportsEachMistakeWithItsField) {
    // Each row replaces one piece of the valid text and gives part of the message it must cause.
    // The pieces take in neighbouring fields where a short one would fit several skills, such as
    // the price of 2, which needs the coin icon to mean the penny. In the fourth row the layout
    // asks for a third Common skill, but only boots and penny are Common and not sold once. In the
    // seventh, "stand" becomes limited to the next battle like "cry", which makes two of that
    // sort.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } mistakes[] = {
        {R"({"threshold": 0,)", R"({"threshold": 1,)", "threshold: must be 0 or less in the first group"},
        {R"({"threshold": 5,)", R"({"threshold": 0,)", "threshold: must be above the threshold of the group before"},
        {R"({"rarity": "Rare"}, {"rarity": "Epic"})", R"({"rarity": "Epic"})", "slots: must hold exactly 3 slots"},
        {R"({"rarity": "Common", "ad": true})", R"({"rarity": "Common", "ad": true}, {"rarity": "Common"})",
         "too few Common skills that are not sold once"},
        {R"("price": 1, "once": true)", R"("price": 1)", "skills.mud: must be sold \"once\""},
        {R"("value": -0.4)", R"("value": -1)", "mud.value: with the other skills that lower 'enemy speed'"},
        {R"("price": 4, "icon")", R"("price": 4, "nextBattleOnly": true, "icon")", "a second attack buff"},
        {R"("variable": "speed")", R"("variable": "gravity")", "'gravity' is not one of the run's factors"},
        {R"("kind": "health")", R"("kind": "luck")", "'luck' is not stat, attackBuff"},
        {R"("rarity": "Epic", "price": 3)", R"("rarity": "Mythic", "price": 3)", "must be Common, Rare, Epic"},
        {R"("price": 2, "icon": "icons/coin")", R"("price": -2, "icon": "icons/coin")", "penny.price"},
        {R"("stand", "tonic", "boots"])", R"("stand", "tonic", "nobody"])", "'nobody' is not one of the run's skills"},
    };
    for (const auto& mistake : mistakes) {
        // Starts from the unspoilt text each time, so the mistakes do not add up.
        const std::string spoilt = Replaced(sound, mistake.from, mistake.to);
        try {
            const ShopFile file(JsonNode::Parse(spoilt, ShopFile::file), variables);
            // Reached when the constructor accepts the spoilt data. It records a failure without
            // stopping, so the remaining mistakes are still tried.
            ADD_FAILURE() << "accepted " << mistake.to;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), HasSubstr(mistake.message)) << mistake.to;
            // The message has to name the file too, so that whoever edits the data knows where to
            // look.
            EXPECT_THAT(error.what(), HasSubstr(ShopFile::file)) << mistake.to;
        }
    }
}

}  // namespace
}  // namespace rm
