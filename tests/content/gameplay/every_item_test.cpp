#include <string>
#include <vector>

#include "combat/projectiles/projectile_pool_behaviour.h"
#include "combat/skills/skill_level_manager.h"
#include "combat/skills/skill_level_manager_gun.h"
#include "combat/skills/skill_orchestrator.h"
#include "gameplay_fixture.h"

namespace rm {
namespace {

struct ItemTier {
    std::string item;
    std::string skill;
    int tier;
};

void PrintTo(const ItemTier& value, std::ostream* out) {
    *out << value.item << " at tier " << value.tier;
}

std::vector<ItemTier> EveryItemAtEveryTier() {
    std::vector<ItemTier> cases;
    for (const BackpackItemData& item : BackpackItemDatabase::Get().Items()) {
        for (int tier = 1; tier <= 4; ++tier) cases.push_back({item.id, item.skill, tier});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<ItemTier>& info) {
    return info.param.item + "_t" + std::to_string(info.param.tier);
}

/// A cast that finds no target in the fight's first frame, before the finder has looked, waits out its cooldown:
/// long enough for the slowest item's second cast to land.
constexpr double fightSeconds = 5;
/// Long enough for the zombies to reach their points in front of the hero and stand there swinging.
constexpr double zombiesArrive = 2.5;

/// One item alone in the backpack, with the gun silenced, against three zombies at a wounded hero, who is spared
/// their blows so that whatever changes his health is the item's.
class EveryItemTest : public GameplayTest, public testing::WithParamInterface<ItemTier> {
protected:
    EveryItemTest() {
        PlayerBattleSystem::OnWillUseBagItem.Add(this, [this] { ++casts; });
        for (const Vec3 at :
             {Vec3(-1.5f, heroFightY + 3, 0), Vec3(1.5f, heroFightY + 3.5f, 0), Vec3(0.5f, heroFightY + 4.5f, 0)}) {
            Zombie(at);
        }
        RunFor(zombiesArrive);
        HeroHealth().SetCurrent(HeroHealth().Max() / 2);
        Player::instance->SetInvincible();
    }

    int casts = 0;
    int catches = 0;
};

TEST_P(EveryItemTest, CastsItsSkillAndLandsWhatItCarries) {
    const ItemTier& param = GetParam();
    Place(param.item, param.tier);
    Battle().Prepare();
    ASSERT_EQ(Battle().GetActiveItemsSkillLevelManager().size(), 1u);
    Battle().slmGun->GetCurrentSkill()->SetEnabled(false);  // Whatever lands is the item's.
    const float healthBefore = HeroHealth().Current();
    const int coinsBefore = RunValues().inGameCurrency.Value();

    Ref<ObjectPoolBehaviour<Projectile>> pool;
    if (const auto* channel = Hero().itemShots.Find(param.item)) pool = (*channel)->Pool();
    int mostInFlight = 0;
    for (double t = 0; t < fightSeconds; t += frameSeconds) {
        RunFrames();
        if (pool) mostInFlight = std::max(mostInFlight, pool->CountActive());
    }

    EXPECT_GE(casts, 1) << "the skill cast";
    if (pool) EXPECT_GE(mostInFlight, 1) << "its shots flew";
    if (param.skill == "heal") {
        EXPECT_GT(HeroHealth().Current(), healthBefore);
    } else if (param.skill == "currency") {
        EXPECT_GT(RunValues().inGameCurrency.Value(), coinsBefore);
    } else {
        EXPECT_GT(DamageTaken(), 0) << "its damage landed";
    }
}

/// The items whose throw ends only when it comes back to the hand.
std::vector<ItemTier> EveryBoomerang() {
    std::vector<ItemTier> cases = EveryItemAtEveryTier();
    std::erase_if(cases, [](const ItemTier& item) { return item.skill != "boomerang"; });
    return cases;
}

using BoomerangTest = EveryItemTest;

TEST_P(BoomerangTest, IsCaughtAndThrownAgain) {
    const ItemTier& param = GetParam();
    Place(param.item, param.tier);
    Battle().Prepare();
    Battle().slmGun->GetCurrentSkill()->SetEnabled(false);
    for (const auto& [item, caster] : Battle().GetActiveItemsSkillLevelManager()) {
        caster->GetCurrentSkill()->OnCompleted.Add(this, [this] { ++catches; });
    }
    RunFor(fightSeconds);
    EXPECT_GE(catches, 1) << "the throw ends only when the boomerang is back in the hand";
    EXPECT_GE(casts, 2);
}

INSTANTIATE_TEST_SUITE_P(Backpack, EveryItemTest, testing::ValuesIn(EveryItemAtEveryTier()), CaseName);
INSTANTIATE_TEST_SUITE_P(Backpack, BoomerangTest, testing::ValuesIn(EveryBoomerang()), CaseName);

}  // namespace
}  // namespace rm
