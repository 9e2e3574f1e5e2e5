/*
 * Plays whole boss fights on the road, from the arrival to the reward, and checks the file that
 * describes the bosses. BossFightTest builds a small scene with the camera, the road, the hero and
 * the real boss event; StartFight then configures and starts the event and waits until the boss
 * has arrived, and Hit wounds it. Several things it touches outlive a test, among them the window
 * size, the battle flag, the event's listeners and the drop container, so the constructor and the
 * destructor set them back. The BossBookTest cases need no scene and work on the parsed data
 * alone.
 */
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../combat/combat_fixture.h"

#include "combat/damage/health_component.h"
#include "combat/player/character.h"
#include "combat/player/player_loadout.h"
#include "content/fight/actor_rigs.h"
#include "content/fight/boss_balance.h"
#include "content/fight/boss_templates.h"
#include "content/fight/enemy_balance.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/road.h"
#include "content/gameplay/boss_event.h"
#include "content/gameplay/combat_text_pool.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/kit/inline_glyphs.h"
#include "engine/anim/animator.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/immortal.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/camera/player_camera.h"
#include "items/reward_system.h"
#include "run/boss/boss.h"
#include "run/boss/boss_fight.h"
#include "run/boss/boss_killable.h"
#include "run/drop_container_so.h"
#include "run/events/battle_system.h"
#include "run/events/boss_system.h"
#include "runui/boss/boss_fight_ui.h"
#include "support/engine_test.h"
#include "support/offscreen_display.h"

namespace rm {
namespace {

// Makes the folder if it is missing, so a caller can save to the returned path at once.
std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

// One case of the fight test: the window in pixels and the key of the fight, which is looked up
// both in BossConfigs and in BossBook.
struct Shape {
    Vec2Int size;
    std::string fight;
};

/// A boss fight of the shipped bosses on the road, at a phone's size: the real event, boss and display.
class BossFightTest : public EngineTest, public testing::WithParamInterface<Shape> {
protected:
    // The window gets its size before the scene is built, so the camera and the interface start
    // out with the shape under test. The item database is set only if there is none yet, and the
    // drop container is emptied because it lives on between tests and could still hold the reward
    // of the case before.
    BossFightTest() : display(GetParam().size.x, GetParam().size.y) {
        Screen::SetWindow(GetParam().size);
        Localization::Load();
        kit::SetInlineGlyphs();
        if (!RewardSystem::HasItemDatabase()) RewardSystem::SetItemDatabase({});
        Immortal<DropContainerSO>().ResetState();
        LoadScene([this](SceneBuilder& scene) { Build(scene); }, "Fight");
        BossEventEvents().ended.RegisterListener(ended);
        // Counts the endings and does not just note one, so a fight that ended twice would be
        // caught.
        ended.response.Add(this, [this] { ++endings; });
    }
    // The listener is a member and the event outlives it, so it is unregistered before it goes.
    // The battle flag is cleared here as well, because a test that stops halfway would leave it
    // set for the next one.
    ~BossFightTest() override {
        BossEventEvents().ended.UnregisterListener(ended);
        BattleSystem::IsBattleHappening = false;
        Scenes::Unload("Fight");
        RunFrames(2);
        Screen::SetWindow({1080, 1920});
    }

    void Build(SceneBuilder& scene) {
        const Builder eye = scene.Root("camera").At(0, 0, -10);
        eye.Add<Camera>().SetOrthographicSize(gameplayOrthographicSize);
        auto& camera = eye.Add<PlayerCamera>();
        camera.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
        camera.bottomScreenHeightWorldUnit = &bottom;
        BuildRoad(scene.Root("road"), RoadTheme::Moor);
        // The hero stands at the height he has in a fight, the same value from which the test
        // works out the top of his range.
        const Builder hero = scene.Root("hero").At(0, heroFightY);
        BuildActor(hero, HeroLook());
        BuildCombatTextPool(scene.Root("combat_texts"));
        event = &scene.Root("boss_event").Embed(BossEventTemplate()).Get<BossSystem>();
        scene.CreateFirst({&camera});
    }

    // The order matters: the configuration says which boss it is, the start uses it, and the arena
    // has to be reported ready before the boss can come down. The scene's part in that is played
    // by raising the event by hand.
    Boss& StartFight() {
        event->ApplyConfig(BossConfigs().At(GetParam().fight));
        event->StartSystem(DayNightCycleSystem::DayStage::Evening, 3, false);
        BossEventEvents().arenaReady.Raise();  // As the scene does once its view has moved.
        Boss& boss = *BossFight::boss;
        // A fifth of a second more than the arrival takes, so the boss is in place when the caller
        // gets it.
        RunFor(boss.timeToReachInitialPosition + 0.2);
        return boss;
    }

    // One gun serves for every hit, so its damage is set anew each time before the boss is struck.
    void Hit(Boss& boss, float damage) {
        gun.values.damage = damage;
        boss.killable->Damage(boss.Object().Position(), Vec3(0, 1, 0), gun, strategy);
    }

    OffscreenDisplay display;
    FloatVariable bottom{"bottom"};
    Ref<BossSystem> event;
    EventListener ended;
    int endings = 0;
    RecordingSource& gun = SceneObject::Create("gun").Add<RecordingSource>();
    const DefaultDamageStrategy strategy;
};

TEST_P(BossFightTest, TheBossComesDownIntoTheHerosRangeIsBeatenAndLeavesItsRewardForTheEndOfTheRun) {
    Boss& boss = StartFight();
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    ASSERT_TRUE(boss.EnteredArena());
    // Inactive objects are searched too, so that a bar which is switched off fails the check below
    // and not the search.
    const BossFightUI& bar = *Scenes::FindFirst<BossFightUI>(Search::IncludeInactive);
    EXPECT_TRUE(bar.canvas->IsEnabled()) << "shown as the boss arrives";
    EXPECT_EQ(boss.killable->GetState(), KillableObject::State::ALIVE);

    // The hero's skills reach a box above his feet; the boss must come no higher, wherever it wanders.
    const FightBalance& fight = FightBalance::Get();
    // The upper edge of the hero's reach: his own height, plus the offset of the box's centre,
    // plus half the height of the box.
    const float rangeTop = heroFightY + fight.heroRangeCenterOffset.y + fight.heroRangeSize.y / 2;
    const BossBalance& balance = BossBook::Get().bosses.At(BossBook::Get().fights.At(GetParam().fight).boss);
    for (const BossStateBalance& state : balance.states) {
        // Wander and dash limits are heights above the boss's resting place, so a state with
        // neither counts as 0, the resting place itself.
        const float highest =
            std::max(state.wander ? state.wander->area.minMaxPosY.max : 0, state.dash ? state.dash->minMaxPosY.max : 0);
        EXPECT_LE(boss.InitialPositionY() + highest, rangeTop) << state.name;
    }

    // A quarter of the full health leaves 75.0% on the bar, and the wait gives the display time to
    // get there before the picture.
    Hit(boss, boss.healthComponent->Max() / 4);
    RunFor(2.5);
    display.SavePicture(PictureOf(fmt::format("{}_{}x{}", GetParam().fight, GetParam().size.x, GetParam().size.y)));
    EXPECT_EQ(bar.healthText->Content(), "75.0%");
    // Begins one pixel outside the window, so that a corner lying right on the edge does not fail
    // through rounding.
    const Rect screen{Vec2(-1), Vec2(GetParam().size) + 1.0f};
    // Checks that no active part of the interface sticks out of the screen. Both paths return
    // true, so an object without a rectangle or a canvas is passed over without cutting the walk
    // short.
    Scenes::Walk(Search::ActiveOnly, [&](SceneObject& object) {
        if (!object.HasRect() || !Canvas::Of(object)) return true;
        for (const Vec3& corner : object.Layout().WorldCorners()) {
            // The fourth component of 1 makes the matrix apply its translation too; with 0 each
            // corner would lose its place on the screen.
            const Vec2 pixel = Canvas::Of(object)->RootCanvas().WorldToWindow() * glm::vec4(corner, 1);
            EXPECT_TRUE(screen.Contains(pixel)) << object.Path();
        }
        return true;
    });

    // Waits the full time to the frenzy from here. What has already passed since the arrival only
    // adds to the margin.
    RunFor(boss.TimeToEnterFrenzyMode());
    EXPECT_TRUE(boss.FrenzyMode());
    EXPECT_EQ(bar.bossIconImage->sprite, bar.furyBossIconSprite);
    display.SavePicture(
        PictureOf(fmt::format("{}_frenzy_{}x{}", GetParam().fight, GetParam().size.x, GetParam().size.y)));

    // The full health as damage, against the three quarters that are left, is sure to beat the
    // boss.
    Hit(boss, boss.healthComponent->Max());
    // No frames run in between, so the bar has to go and the reward has to be stored within the
    // hit itself.
    EXPECT_FALSE(bar.canvas->IsEnabled());
    const auto& drops = Immortal<DropContainerSO>().grantResult;
    ASSERT_TRUE(drops);
    EXPECT_GT(drops->virtualCurrencies.At("SC"), 0) << "the end of the run pays what the boss left";
    // The beaten boss first flies off, and only then may the fight report its end.
    RunFor(4);
    EXPECT_EQ(endings, 1) << "the fight ends once the beaten boss has flown off";
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
}

// Two fights, each on a short and on a tall phone, make four cases.
INSTANTIATE_TEST_SUITE_P(BossesOnPhoneShapes, BossFightTest,
                         testing::Values(Shape{{1080, 1920}, "boss_bog_troll"}, Shape{{1080, 2520}, "boss_bog_troll"},
                                         Shape{{1080, 1920}, "boss_barrow_knight"},
                                         Shape{{1080, 2520}, "boss_barrow_knight"}));

// Each case feeds the parser a small file with one mistake and expects the error to say what is
// wrong, so that whoever edits the bosses can find the place.
TEST(BossBookTest, AMistakeInTheBossesFileNamesItsPlace) {
    const std::string boss = R"("b": {"art": "actors/bog_troll", "clips": "bog_troll", "scale": 1, "arrivalSeconds": 1,
        "settleHeight": 0.7, "frenzySeconds": 5, "touch": {"damage": 1, "interval": 1},
        "skills": {"hit": {"castTime": 1}}, "states": {"Full HP.Intro": {"clip": "walk"},
        "Frenzy.Intro": {"clip": "walk"}, "Death": {"clip": "defeat"}, %s}})";
    // Puts one more state where the %s stands and fills in the fights, which are empty unless
    // given. The rest of the boss stays the same in each case.
    const auto file = [&](const std::string& state, const std::string& fights = "") {
        std::string bosses = boss;
        bosses.replace(bosses.find("%s"), 2, state);
        return R"({"bosses": {)" + bosses + R"(}, "fights": {)" + fights + "}}";
    };
    // The sound file comes first: if the shared part were refused, the errors below would say
    // nothing about the mistakes they are meant to show.
    EXPECT_NO_THROW(BossBook::Parse(file(R"("Hit": {"clip": "attack", "skill": "hit", "next": {"Death": 1}})")));
    struct Case {
        std::string text;
        std::string problem;
    };
    // Each case differs from an accepted file in one respect. For example, "next": {"Hit": 1}
    // leads from Hit back to Hit, which would use the same skill twice running. The last two add a
    // harmless state and put the mistake into the fight.
    for (const Case& c : {
             Case{file(R"("Hit": {"clip": "attack", "skill": "kick", "next": {"Death": 1}})"), "no skill 'kick'"},
             Case{file(R"("Hit": {"clip": "attack", "skill": "hit", "next": {"Nowhere": 1}})"),
                  "'Nowhere' is no state"},
             Case{file(R"("Hit": {"clip": "attack", "skill": "hit", "next": {"Death": 0}})"), "weight above 0"},
             Case{file(R"("Hit": {"clip": "attack", "skill": "hit"})"), "names its next states"},
             Case{file(R"("Hit": {"clip": "attack", "skill": "hit", "next": {"Hit": 1}})"), "same skill straight"},
             Case{file(R"("Hit": {"clip": "dance"})"), "not walk, attack or defeat"},
             Case{file(R"("Hit": {"clip": "walk", "then": "Later"})"), "names no state"},
             Case{file(R"("X": {"clip": "walk"})", R"("f": {"boss": "nobody", "health": 5, "damage": 1,
                  "reward": {}})"),
                  "no boss 'nobody'"},
             Case{file(R"("X": {"clip": "walk"})", R"("f": {"boss": "b", "health": 5, "damage": 1,
                  "reward": {"EN": [1, 2]}})"),
                  "SC or HC"},
         }) {
        try {
            BossBook::Parse(c.text);
            // Reached only when the parser lets the mistake through. Just DataError is caught
            // below, so an exception of another type fails the test as well.
            ADD_FAILURE() << "accepted: " << c.problem;
        } catch (const DataError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.problem));
        }
    }
}

TEST(BossBookTest, EveryShippedFightIsAConfigurationOfItsBoss) {
    for (const auto& [name, fight] : BossBook::Get().fights) {
        // The cast leaves the Ref empty if the configuration is of another type, and the assertion
        // then names the fight.
        const Ref<StageSystemConfigBoss> config = BossConfigs().At(name).As<StageSystemConfigBoss>();
        ASSERT_TRUE(config) << name;
        // Compares addresses: the configuration has to point at the shared template of that boss
        // and not at a copy.
        EXPECT_EQ(config->BossTemplate(), &BossTemplate(fight.boss));
        EXPECT_EQ(config->StageBossBaseHealth(), fight.health);
    }
    // Fixes the number of fights, because the loop alone would also pass on an empty book. Adding
    // a fight means changing this number.
    EXPECT_EQ(BossBook::Get().fights.size(), 4);
}

}  // namespace
}  // namespace rm
