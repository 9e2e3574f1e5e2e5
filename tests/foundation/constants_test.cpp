/*
 * Checks the fixed keys the game looks things up by, and the settings that are read from JSON. The
 * shipped settings are loaded through the game's assets, while faulty ones are passed straight to
 * the parser as text.
 */
#include "foundation/constants.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/json_node.h"
#include "foundation/game_settings.h"
#include "game_assets.h"
#include "support/engine_test.h"

namespace rm {
namespace {

TEST(ConstantsTest, KeysAreExact) {
    EXPECT_TRUE(Constants::EQUIP_SLOT_CATEGORY_IDS().Contains("gun"));
    EXPECT_FALSE(Constants::EQUIP_SLOT_CATEGORY_IDS().Contains("Gun"));
    // Compares the sequence as well as the contents, so the set has to iterate in this order.
    EXPECT_EQ(std::vector(Constants::EQUIP_SLOT_CATEGORY_IDS().begin(), Constants::EQUIP_SLOT_CATEGORY_IDS().end()),
              (std::vector<std::string>{"gloves", "vest", "helmet", "gun", "scope", "backpack"}));
    // Zombies and elites share one animator variable, so changing either name alone breaks this.
    EXPECT_EQ(Constants::ANIM_ZOMBIE_ISATTACKING_VARIABLE, Constants::ANIM_ELITE_ISATTACKING_VARIABLE);
    EXPECT_EQ(Constants::SHADER_KART_PRIMARY_COLOR_ID, AnimatorController::Hash("_Color"));
    EXPECT_NE(Constants::ANIM_BOSS_ATTACK, Constants::ANIM_BOSS_DEATH);
}

TEST(ConstantsTest, TheShippedSettingsHoldTheSaltAndTheAdRegistration) {
    UseGameAssets();
    // Only the length is checked here; the parser's own rules are covered by the next test.
    EXPECT_EQ(GameSettings::Get().saveSalt.size(), 31u);
    EXPECT_EQ(Constants::AD_MEDIATION_APPID(), "9f3e0b8d4");
    EXPECT_EQ(Constants::AD_MEDIATION_ADUNIT_RW_ID(), "p2wk7ma9fj4tnx6e");
    EXPECT_EQ(Constants::AD_MEDIATION_ADUNIT_IS_ID(), "r8kt2nw6y3bfxme1");
}

TEST(ConstantsTest, SettingsWithoutAGoodSaltAreRefused) {
    const std::string ads =
        R"("adMediationAppKey": "k", "adMediationRewardedUnitId": "r", "adMediationInterstitialUnitId": "i")";
    // Each row pairs a text with part of the error expected for it. The third salt has the right
    // length of 31 and fails only for its final capital letter. The fifth has a good salt, so the
    // complaint moves on to the first missing advertising key.
    const std::pair<std::string, const char*> cases[] = {
        {"{" + ads + "}", "saveSalt: missing"},
        {R"({"saveSalt": "tooshort", )" + ads + "}", "saveSalt: must be 31 lower-case letters"},
        {R"({"saveSalt": "moorwindhikerlanternbrambleashE", )" + ads + "}", "saveSalt: must be 31 lower-case letters"},
        {R"({"saveSalt": 12, )" + ads + "}", "saveSalt: expected"},
        {R"({"saveSalt": "moorwindhikerlanternbrambleashe"})", "adMediationAppKey: missing"},
        {"[1, 2", "not valid JSON"},
    };
    for (const auto& [json, message] : cases) {
        // The error has to name the settings file as well as the faulty field.
        EXPECT_THAT([&] { GameSettings::Parse(json); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("settings.json"), testing::HasSubstr(message))))
            << json;
    }
}

}  // namespace
}  // namespace rm
