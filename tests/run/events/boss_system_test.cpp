/*
 * Follows a boss event from its configuration through the start and the boss's entrance to the
 * end. The static battle flag is sampled by a listener while the started event is being raised, so
 * the test sees its value at that moment and not after StartSystem has returned. The boss itself
 * is reached through the static BossFight::boss once the event has started.
 */
#include <vector>

#include "../boss/boss_fixture.h"
#include "run/boss/boss_fight.h"
#include "run/events/battle_system.h"
#include "run/events/boss_system.h"
#include "run/events/stage_system_config_battle.h"

namespace rm {
namespace {

class BossSystemTest : public BossTest {
protected:
    BossSystemTest() {
        config._bossTemplate = &bossTemplate;
        config._stageBossBaseHealth = 300;
        config._stageBossBaseDamage = 9;
        // Equal bounds leave a single possible amount, so the reward does not vary.
        config._reward.guaranteed.virtualCurrencies.push_back({"HC", {.min = 2, .max = 2}});
        event.topScreenHeightWorldUnit = &top;
        event.OnStarted = &started;
        event.OnEnded = &ended;
        started.RegisterListener(onStarted);
        onStarted.response.Add(this, [this] { battleAtStart.push_back(BattleSystem::IsBattleHappening); });
    }
    ~BossSystemTest() override {
        // The listener is taken off while both it and the event still exist, and the static flag
        // is cleared for the tests that follow.
        started.UnregisterListener(onStarted);
        BattleSystem::IsBattleHappening = false;
    }

    GameEvent started{"started"};
    GameEvent ended{"ended"};
    EventListener onStarted;
    std::vector<bool> battleAtStart;
    StageSystemConfigBoss config{"boss_test"};
    // Made before the constructor's body runs, which then wires it to the assets.
    BossSystem& event = SceneObject::Create("boss_event").Add<BossSystem>();
};

TEST_F(BossSystemTest, StartingMakesTheArmedBossAboveTheScreenAndCountsAsABattleUntilTheEnd) {
    StageSystemConfigBattle battle{"battle"};
    // The right configuration goes in first, so the two calls after it would show if they replaced
    // it.
    event.ApplyConfig(&config);
    event.ApplyConfig(&battle);
    event.ApplyConfig(nullptr);
    EXPECT_EQ(event.configBoss.Get(), &config) << "only a boss configuration replaces the kept one";

    event.StartSystem(DayNightCycleSystem::DayStage::Evening, 3, true);
    const Ref<Boss> boss = BossFight::boss;
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->Object().SourceTemplate(), &bossTemplate);
    EXPECT_FLOAT_EQ(boss->Object().Position().y, top.Value() + BossSystem::bossWaitingAboveTop);
    EXPECT_EQ(boss->healthComponent->Max(), 300);
    EXPECT_EQ(boss->healthComponent->Current(), 300);
    EXPECT_EQ(boss->GetSkill(0).Object().Get<PlainSkill>().castTime, castSeconds);
    EXPECT_EQ(battleAtStart, std::vector<bool>{true}) << "the hero's weapons fire from the event's first moment";
    EXPECT_TRUE(event.IsLastSystem());

    // Waiting does not bring the boss in. He stays above the screen until StartBossFight is
    // called.
    RunFor(3);
    EXPECT_FALSE(boss->EnteredArena());
    event.StartBossFight();
    // The tenth of a second is a margin past the moment of arrival.
    RunFor(boss->timeToReachInitialPosition + 0.1);
    EXPECT_TRUE(boss->EnteredArena());

    event.EndSystem();
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
}

}  // namespace
}  // namespace rm
