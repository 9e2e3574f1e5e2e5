/*
 * Activates the holder of merchant skills over variables that still carry old values, then raises
 * the shop's static selection event and reads the enemy speed back. Activation alone writes the
 * starting factors and subscribes to the event, as no frame is run in between.
 */
#include "combat/player/player_in_game_shop_skills.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "run/events/shop_system.h"
#include "support/engine_test.h"

namespace rm {
namespace {

/// The hero's holder of merchant skills on its own, with run factors that a previous run left raised.
class PlayerInGameShopSkillsTest : public EngineTest {
protected:
    PlayerInGameShopSkills& Make() {
        SceneObject& hero = SceneObject::Create("hero");
        // Held inactive until the variables and start values are set, because activation copies
        // the start values into the variables.
        hero.SetActive(false);
        auto& skills = hero.Add<PlayerInGameShopSkills>();
        skills.enemyMaxHealthVariable = &health;
        skills.enemyAttackVariable = &attack;
        skills.enemyMoveSpeedVariable = &speed;
        skills.rerollPriceMultiplierVariable = &rollPrice;
        skills.inGameCurrencyPerBattleVariable = &perBattle;
        skills.enemyMaxHealthStart = 1.25f;
        skills.enemyAttackStart = 0.8f;
        skills.enemyMoveSpeedStart = 1.5f;
        hero.SetActive(true);
        return skills;
    }

    // 3 differs from every expected start value, so a variable that was not reset shows up.
    FloatVariable health{"enemy health", 3}, attack{"enemy attack", 3}, speed{"enemy speed", 3};
    FloatVariable rollPrice{"roll price", 3};
    CustomVariables::IntVariable perBattle{"coins per battle", 3};
};

TEST_F(PlayerInGameShopSkillsTest, ARunStartsTheEnemiesWhereTheBalanceDoesAndHearsTheMerchantItself) {
    Make();
    EXPECT_FLOAT_EQ(health.Value(), 1.25f);
    EXPECT_FLOAT_EQ(attack.Value(), 0.8f);
    EXPECT_FLOAT_EQ(speed.Value(), 1.5f);
    // These two have no start value set in the fixture: the price factor goes back to a neutral 1
    // and the coins per battle to 0.
    EXPECT_FLOAT_EQ(rollPrice.Value(), 1);
    EXPECT_EQ(perBattle.Value(), 0);

    ShopSkillFloatVariableModifier slower{"slower"};
    slower.floatVariable = &speed;
    slower.value = -0.25f;
    // The modifier adds its value: 1.5 - 0.25 is 1.25, where multiplying would turn the speed
    // negative. The second offer has a null skill and is skipped rather than stored.
    ShopSystem::OnSkillsSelected.Raise({{.skill = &slower}, {}});
    EXPECT_FLOAT_EQ(speed.Value(), 1.25f);
    EXPECT_EQ(PlayerInGameShopSkills::Instance->ShopBoughtSkills().size(), 1u) << "an offer without a skill is none";
}

}  // namespace
}  // namespace rm
