/*
 * Plays a wave as one event of a whole run, on two phone heights, with the run's interface around
 * it. A small stage written as JSON puts the wave in the first day's Afternoon. The test advances
 * to it and checks battle flag, weapons, advance button and camera while the waves go by, then
 * waits until no event is current and checks that all four are back as the day needs them. The
 * road's speed is shared, so the fixture raises it and restores it at the end.
 */
#include <filesystem>
#include <string>
#include <string_view>

#include "combat/player/player_battle_system.h"
#include "content/fight/wave_balance.h"
#include "content/fight/wave_enemies.h"
#include "engine/scene/scene_object.h"
#include "foundation/camera/player_camera.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/battle_system.h"
#include "run/stage/stage_controller.h"
#include "run_fixture.h"
#include "runui/battle_event_ui.h"

namespace rm {
namespace {

/// Quick enough that the three waves go by in a few seconds of play.
constexpr float hurriedSpeed = 15;

/// One day with a wave in its Afternoon, and a second day so that the wave is not the run's last event.
constexpr std::string_view waveStage = R"({
    "themes": {"moor": {"background": "scenery/ground_moor", "mask": "scenery/day_mask"}},
    "difficulties": {},
    "battles": {},
    "backpacks": {
        "test": {"maxItemBubbleAds": 0, "adOffers": {"CellItem": 1}, "items": {"slingshot_t1": 1},
                 "cellPieces": {"cell_single": 1}}
    },
    "events": {
        "walk": {"kind": "noop"},
        "wave": {"kind": "wave", "config": "wave_moor_1"},
        "expedition_moor": {"kind": "expedition", "config": "expedition_moor"},
        "sleep_tent": {"kind": "sleep", "config": "sleep_moor"}
    },
    "stages": [{
        "name": "stage_test", "theme": "moor", "playEnergyCost": 0, "battleVictoryBaseSoftCurrency": 20,
        "stageEnemyBaseHealth": 1, "stageEnemyBaseDamage": 1, "victoryReward": {"SC": [10, 10]}, "backpack": "test",
        "expeditions": ["expedition_moor"],
        "days": [
            [{"event": "walk", "dayStage": "Morning"}, {"event": "wave", "dayStage": "Afternoon"},
             {"event": "expedition_moor", "dayStage": "Evening"}, {"event": "sleep_tent", "dayStage": "Night"}],
            [{"event": "walk", "dayStage": "Morning"}, {"event": "expedition_moor", "dayStage": "Afternoon"},
             {"event": "walk", "dayStage": "Evening"}, {"event": "sleep_tent", "dayStage": "Night"}]
        ]
    }]
})";

// The folder is made on demand, and the caller puts the screen's height in the name so that the
// two sizes do not overwrite each other.
std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// On either phone shape, pictured in the middle of its first wave with the run's whole interface about it.
class WaveRunTest : public RunTest, public testing::WithParamInterface<int> {
protected:
    // The speed is raised before the test calls Open(), so the wave finds it in place when it
    // starts.
    WaveRunTest() : RunTest(GetParam(), waveStage) {
        WaveEnemies().moduleSpeed.SetValueNoEventPropagation(hurriedSpeed);
    }
    ~WaveRunTest() override { WaveEnemies().moduleSpeed.SetValueNoEventPropagation(WaveBalance::Get().moduleSpeed); }
};

TEST_P(WaveRunTest, AWaveIsFoughtWithTheHerosWeaponsAndGivesTheDayBackToTheAdvanceButton) {
    Open();
    // The first advance leads to the Morning's walk and the second to the Afternoon's wave, in the
    // order of the stage's first day.
    AdvanceToNextEvent();
    AdvanceToNextEvent();
    ASSERT_EQ(CurrentEvent(), "wave");
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    EXPECT_TRUE(PlayerBattleSystem::instance->IsShooting()) << "the fight's start list armed him";
    const PressableButton& advance = Find("advance").Get<PressableButton>();
    EXPECT_TRUE(advance.IsPressed()) << "the day waits for the waves";
    // Gives the camera time to move from the day's view up to the fight's.
    RunFor(0.6);
    EXPECT_NEAR(PlayerCamera::Instance->Object().Position().y, BattleEventUI::fightCameraY, 0.01)
        << "it looks up the road, as in a battle's fight";
    RunFor(1.2);
    display->SavePicture(PictureOf("wave_run_1080x" + std::to_string(GetParam())));

    ASSERT_TRUE(RunUntil([this] { return CurrentEvent() == "none"; })) << "the waves never ended";
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    EXPECT_FALSE(PlayerBattleSystem::instance->IsShooting()) << "the fight's end list put the weapons away";
    EXPECT_FALSE(advance.IsPressed()) << "and the button is given back";
    // A button that is no longer pressed may still not take a tap, so the test waits for that
    // before it advances again.
    ASSERT_TRUE(RunUntil([this] { return Tappable("advance"); }));
    EXPECT_NEAR(PlayerCamera::Instance->Object().Position().y, 0, 0.01) << "the camera is back over the day";
    // Next in the day's order is the Evening, which holds the expedition.
    AdvanceToNextEvent();
    EXPECT_EQ(CurrentEvent(), "expedition");
}

INSTANTIATE_TEST_SUITE_P(Screens, WaveRunTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
