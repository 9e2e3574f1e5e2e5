/*
 * Checks the two choices a shop configuration makes: which layout group the coins held open, and
 * which skill is drawn for a rarity. The fixture owns the skills and the configuration refers to
 * them, so a test adds skills through the helper and then asks the configuration directly.
 */
#include "run/events/stage_system_config_shop.h"

#include <gmock/gmock.h>

#include <deque>
#include <string>

#include "support/engine_test.h"

namespace rm {
namespace {

using Rarity = ShopSkill::Rarity;

class StageSystemConfigShopTest : public EngineTest {
protected:
    ShopSkill& Skill(const std::string& name, Rarity rarity) {
        // A deque leaves its elements in place when it grows at the end, so references returned
        // earlier and those held by the configuration stay good.
        ShopSkill& skill = skills.emplace_back(name);
        skill.rarity = rarity;
        config.skills.emplace_back(&skill);
        return skill;
    }

    StageSystemConfigShop config{"merchant"};
    std::deque<ShopSkill> skills;
};

TEST_F(StageSystemConfigShopTest, TheCoinsHeldChooseTheLastGroupTheyReach) {
    // One layout a group, told apart by whether it offers get-all.
    config.layoutGroups = {{.inGameCurrencyThreshold = 0, .shopLayouts = {{.slots = {{.rarity = Rarity::Common}}}}},
                           {.inGameCurrencyThreshold = 50, .shopLayouts = {{.slots = {{.rarity = Rarity::Rare}}}}},
                           {.inGameCurrencyThreshold = 120, .shopLayouts = {{.slots = {{.rarity = Rarity::Epic}}}}}};
    // A threshold belongs to its own group: 49 coins still give Common, while 50 give Rare. Past
    // the last threshold the last group holds, so 500 gives Epic.
    const struct {
        int coins;
        Rarity group;
    } cases[] = {{0, Rarity::Common}, {49, Rarity::Common}, {50, Rarity::Rare},
                 {119, Rarity::Rare}, {120, Rarity::Epic},  {500, Rarity::Epic}};
    for (const auto& [coins, group] : cases) {
        EXPECT_EQ(config.GetShopLayout(coins).slots[0].rarity, group) << coins << " coins";
    }
}

TEST_F(StageSystemConfigShopTest, ASkillIsDrawnOfItsRarityAndNeverAmongTheExcluded) {
    const Ref<ShopSkill> boots = &Skill("boots", Rarity::Common);
    const Ref<ShopSkill> penny = &Skill("penny", Rarity::Common);
    Skill("tonic", Rarity::Epic);
    const std::vector<Ref<ShopSkill>> excluded{boots};
    // The draw is random, so one pass proves little; at even odds, missing boots 20 times by luck
    // is about one in a million.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(config.SelectSkill(Rarity::Common, excluded), penny);

    const std::vector<Ref<ShopSkill>> both{boots, penny};
    EXPECT_FALSE(config.SelectSkill(Rarity::Common, both));
    ExpectError("No available skills found for rarity: Common after exclusions");
    // No skill here is Legendary, so the draw fails even with nothing excluded.
    EXPECT_FALSE(config.SelectSkill(Rarity::Legendary, {}));
    ExpectError("rarity: Legendary");
}

}  // namespace
}  // namespace rm
