/*
 * Plays one stage day through its boss fight and out again, on two screen heights. The stage text
 * names a boss config that the fixture supplies as a ready-made object, so the fight uses a real
 * boss template with little health and a fixed reward. The test presses the advance button as a
 * player would and waits on conditions, not fixed times, for the boss to arrive, die and leave.
 * Its checks depend on that order: the framing while the boss stands in the arena, the reward at
 * its death, the camera and button once the event is over.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "combat/player/player_movement.h"
#include "content/fight/boss_balance.h"
#include "content/fight/boss_templates.h"
#include "content/fight/enemy_templates.h"
#include "engine/core/immortal.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "foundation/camera/player_camera.h"
#include "foundation/widgets/pressable_button.h"
#include "items/reward_system.h"
#include "run/boss/boss.h"
#include "run/boss/boss_fight.h"
#include "run/boss/boss_killable.h"
#include "run/drop_container_so.h"
#include "run/events/battle_system.h"
#include "run/events/stage_system_config_boss.h"
#include "run_fixture.h"
#include "runui/battle_event_ui.h"

namespace rm {
namespace {

/// A day that walks in the Morning, meets a boss in the Afternoon and goes on an expedition in the Evening.
constexpr std::string_view bossStage = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
    "backpacks": {
        "test": {"maxItemBubbleAds": 0, "adOffers": {"CellItem": 1}, "items": {"slingshot_t1": 1},
                 "cellPieces": {"cell_single": 1}}
    },
    "events": {
        "walk": {"kind": "noop"},
        "boss_weak": {"kind": "boss", "config": "boss_weak"},
        "expedition_moor": {"kind": "expedition", "config": "expedition_moor"},
        "sleep_tent": {"kind": "sleep", "config": "sleep_moor"}
    },
    "stages": [{
        "name": "stage_boss", "theme": "moor", "playEnergyCost": 0, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": 1, "stageEnemyBaseDamage": 1, "victoryReward": {"SC": [10, 10]}, "backpack": "test",
        "expeditions": ["expedition_moor"],
        "days": [[{"event": "walk", "dayStage": "Morning"}, {"event": "boss_weak", "dayStage": "Afternoon"},
                  {"event": "expedition_moor", "dayStage": "Evening"}, {"event": "sleep_tent", "dayStage": "Night"}]]
    }]
})";

constexpr int weakBossHealth = 20;
// Used as both ends of the reward's range, so the roll is certain. It differs from the stage's own
// amounts of 10 and 20, which shows whose coins were dropped.
constexpr int weakBossCoins = 15;

/// The shipped troll, weak enough for the hero's gun alone.
StageSystemConfigBoss& WeakBoss() {
    // The lambda runs once, however many fixtures are built. Filling the config again for the
    // second screen height would append another 15 coins to the same reward.
    static StageSystemConfigBoss& boss = []() -> StageSystemConfigBoss& {
        auto& made = Immortal<StageSystemConfigBoss>();
        made._bossTemplate = &BossTemplate("bog_troll");
        made._stageBossBaseHealth = weakBossHealth;
        made._stageBossBaseDamage = 1;
        made._reward.guaranteed.virtualCurrencies.push_back({"SC", {.min = weakBossCoins, .max = weakBossCoins}});
        return made;
    }();
    return boss;
}

/// On either phone shape.
class BossRunTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    // The map's key must match the "config" name of the boss event in the stage text. The
    // parameter is the screen's height in pixels.
    BossRunTest() : RunTest(GetParam(), bossStage, {{"boss_weak", &WeakBoss()}}) {
        // The start-up hands the item registry over in the game.
        if (!RewardSystem::HasItemDatabase()) RewardSystem::SetItemDatabase({});
    }
};

TEST_P(BossRunTest, TheHeroShootsTheBossDownLeavingItsRewardForTheEndAndTheDayGoesOnOnceItHasFlownOff) {
    Open();
    // The first press starts the walk and the second the boss; the button has to become tappable
    // again in between.
    AdvanceToNextEvent();
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    AdvanceToNextEvent();
    EXPECT_EQ(CurrentEvent(), "boss");
    EXPECT_TRUE(BattleSystem::IsBattleHappening) << "the hero is armed from the fight's first moment";
    // BossFight::boss is empty until the boss has been made, hence the test of the pointer before
    // the call.
    ASSERT_TRUE(RunUntil([] { return BossFight::boss && BossFight::boss->EnteredArena(); }));
    // The day's panel and its button are out of the road's way, and the boss settled in the view as it now is, well
    // above the hero.
    EXPECT_FALSE(Tappable("advance"));
    const Camera& camera = PlayerCamera::Instance->GetCamera();
    EXPECT_FLOAT_EQ(camera.Object().Position().y, BattleEventUI::fightCameraY);
    // The orthographic size is half the height of the view.
    const float viewHeight = 2 * camera.OrthographicSize();
    // The boss's height is a fraction of the view counted from its bottom edge, while the camera
    // sits at the middle, so half is taken off. In a view 20 units high, a fraction of 0.75 would
    // put it 20 * 0.25 = 5 above the camera.
    EXPECT_NEAR(BossFight::boss->Object().Position().y,
                BattleEventUI::fightCameraY + viewHeight * (BossFight::boss->initialPositionViewportHeight - 0.5f),
                0.01f);
    EXPECT_GT(BossFight::boss->Object().Position().y, Enemies().playerPositionY.Value() + 3);
    EXPECT_TRUE(TintCoversTheView()) << "the day's tint stops short of the lifted view";
    // However low its states take it, the boss stays clear of the hero's head.
    const float heroTop = PlayerMovement::Instance->Object().Find<Collider>()->WorldBounds().max.y;
    for (const BossStateBalance& state : BossBook::Get().bosses.At("bog_troll").states) {
        // These limits are offsets from the boss's initial height. A state without a wander or a
        // dash counts as 0 for it, so minimums of -1 and -2.5 give -2.5, and a state with neither
        // gives the resting height.
        const float lowest =
            std::min(state.wander ? state.wander->area.minMaxPosY.min : 0, state.dash ? state.dash->minMaxPosY.min : 0);
        EXPECT_GT(BossFight::boss->InitialPositionY() + lowest, heroTop) << state.name;
    }
    RunFor(0.3);
    display->SavePicture(std::filesystem::current_path() / "screens" /
                         ("boss_run_1080x" + std::to_string(GetParam()) + ".png"));

    ASSERT_TRUE(RunUntil([] {
        return BossFight::boss && BossFight::boss->Killable()->GetState() == KillableObject::State::DEAD;
    })) << "the hero's gun finds the boss once it has come down";
    const auto& drops = Immortal<DropContainerSO>().grantResult;
    ASSERT_TRUE(drops);
    // Exactly the boss's 15: the stage's victory reward of 10 has not been added at this point.
    EXPECT_EQ(drops->virtualCurrencies.At("SC"), weakBossCoins);

    // Death does not end the event at once. The boss has to leave first, and the battle flag is
    // checked after that.
    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; }));
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    EXPECT_NEAR(camera.Object().Position().y, 0, 0.01f) << "the camera is back over the day";
    EXPECT_FALSE(Find("advance").Get<PressableButton>().IsPressed()) << "the button is ready for the next press";
    // The expedition is next in the day's list after the boss, so reaching it shows the fight
    // handed the day back in working order.
    AdvanceToNextEvent();
    EXPECT_EQ(CurrentEvent(), "expedition");
}

INSTANTIATE_TEST_SUITE_P(Screens, BossRunTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
