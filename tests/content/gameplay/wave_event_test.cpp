/*
 * Plays the wave event inside the real fight scene and checks its course: the stretches of road
 * that come by one after another, the bats and missiles they bring, and the ending. The fixture
 * places the event and listens to its started and ended events; most tests then start the wave
 * system, run frames until something shows, and look at pools, banner and hero. Missile tests
 * leave the event idle and set up single launchers instead. The road's speed and the battle flag
 * are shared state, so the fixture sets or restores them around each test. A last test feeds
 * broken balance files to the parser.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "combat/damage/default_damage_strategy.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/shooter/enemy_shooter_killable.h"
#include "combat/enemies/wave_enemy.h"
#include "combat/hazards/barrier_hazard.h"
#include "combat/missiles/missile.h"
#include "combat/missiles/missile_launcher.h"
#include "combat/missiles/missile_movement.h"
#include "content/fight/wave_balance.h"
#include "content/fight/wave_enemies.h"
#include "content/gameplay/missile_danger_icons.h"
#include "content/gameplay/wave_event.h"
#include "content/kit/inline_glyphs.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/render/screen.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "gameplay_fixture.h"
#include "run/events/wave_system.h"
#include "run/world/stage_module_sync_transform.h"
#include "run/world/stage_module_wave.h"
#include "runui/hud/missile_danger_pool_ui.h"

namespace rm {
namespace {

constexpr const char* hudScene = "Wave HUD";
/// Quick enough that a test sees every wave go by in a few seconds of play.
constexpr float hurriedSpeed = 15;

// Makes the folder under the working directory when it is not there yet, so a picture can be saved
// on a first run.
std::filesystem::path PictureOf(const std::string& name) {
    const auto folder = std::filesystem::current_path() / "screens";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

/// The real gameplay scene with the missiles' warnings over it and the wave event in it, as a run places them.
class WaveEventTest : public GameplayTest {
protected:
    // Without a screen the window stays as the base fixture leaves it; the picture tests pass
    // their own size. The listeners are registered before any test can start the event, so no
    // start or ending is missed.
    explicit WaveEventTest(std::optional<Vec2Int> screen = {}) : GameplayTest(defaultEnemyHealth, screen) {
        if (screen) Screen::SetWindow(*screen);
        Localization::Load();
        kit::SetInlineGlyphs();
        // The flag is static and may still hold what an earlier test left, which would make
        // battleOnAtStart true for the wrong reason.
        BattleSystem::IsBattleHappening = false;
        LoadScene(
            [](SceneBuilder& scene) {
                const Builder ui = scene.Root("hud").Size({1, 1});
                ui.Add<Canvas>();
                ui.Add<PlayerCameraReferenceToCanvas>();
                BuildMissileDangerIcons(ui.Box("dangers"), Enemies().playerPositionX);
            },
            hudScene);
        SceneObject& event = Instantiate(&WaveEventTemplate("wave_moor_1"));
        // The event joins the fight's scene, not the HUD's, so the unloading of the HUD scene in
        // the destructor does not touch it.
        Scenes::Move(event, *Scenes::Find(fightSceneName));
        wave = event.Get<WaveSystem>();
        started.event = &WaveEvents().started;
        // Samples the flag at the moment the event is raised, so the test can tell that the battle
        // was already on then and not some frames later.
        started.response.Add(this, [this] { battleOnAtStart = BattleSystem::IsBattleHappening; });
        started.RegisterToEvent();
        ended.event = &WaveEvents().ended;
        ended.response.Add(this, [this] { ++endings; });
        ended.RegisterToEvent();
        // Keeps the hero alive through the tests that only watch the waves. A test that needs him
        // hurt calls SetAlive first.
        Player::instance->SetInvincible();
        RunFrames();
    }
    ~WaveEventTest() override {
        // Both listeners are members of the fixture, so they come off their events before they are
        // destroyed.
        started.UnregisterToEvent();
        ended.UnregisterToEvent();
        // Tests write their own speed into this shared value; the shipped one goes back in for the
        // next test.
        WaveEnemies().moduleSpeed.SetValueNoEventPropagation(WaveBalance::Get().moduleSpeed);
        Scenes::Unload(hudScene);
        Screen::SetWindow({1080, 1920});
    }

    // Waves count from 1, as in the banner's text, while the list counts from 0: wave 3 is entry
    // 2. A number outside the list, 0 included, makes at() throw instead of reading past the end.
    bool WaveShowing(int number) const {
        return wave->StageModuleWaves().at(static_cast<std::size_t>(number - 1))->Object().IsActiveSelf();
    }
    static int ActiveBats() { return WaveEnemies().bats.Pool()->CountActive(); }
    // The bats have a pool of their own beside the ones Enemies() lists, so both are added up.
    static int EnemiesOut() {
        int out = ActiveBats();
        for (const auto& pool : Enemies().Pools()) out += pool->Pool()->CountActive();
        return out;
    }

    Ref<WaveSystem> wave;
    EventListener started;
    EventListener ended;
    bool battleOnAtStart = false;
    // A count and not a flag, so that an event which ends twice is noticed.
    int endings = 0;
};

// Compares the built templates with the balance data they come from: one stretch for each entry,
// one spawner wave for each enemy entry, and each enemy taken from the pool that belongs to its
// kind.
TEST_F(WaveEventTest, EveryShippedWaveEventLaysOutEachOfItsStretchesWithItsOwnEnemies) {
    for (const WaveBalance::WaveSet& set : WaveBalance::Get().sets) {
        SCOPED_TRACE(set.name);
        SceneObject& event = Instantiate(&WaveEventTemplate(set.name));
        // Stretches are switched off until their wave comes, so a search of active objects alone
        // would miss them.
        const auto stretches = event.FindAllInChildren<StageModuleWave>(Search::IncludeInactive);
        // Stops the test on a mismatch, because the loop uses the same index for the built
        // stretches and the data.
        ASSERT_EQ(stretches.size(), set.stretches.size());
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            const EnemySpawner& spawner =
                *stretches[i]->Object().FindAllInChildren<EnemySpawner>(Search::IncludeInactive)[0];
            EXPECT_EQ(spawner.waves.size(), set.stretches[i].enemies.size());
            for (std::size_t j = 0; j < spawner.waves.size(); ++j) {
                const std::string& kind = set.stretches[i].enemies[j].enemy;
                // A cast to a reference throws std::bad_cast when the source is of another type,
                // which fails the test.
                const auto& source = dynamic_cast<const WaveEnemyPool&>(*spawner.waves[j].enemy);
                EXPECT_EQ(source.enemyChannel.Get(), kind == "bat" ? &WaveEnemies().bats : &Enemies().Kind(kind).pool);
            }
        }
        Destroy(&event);
    }
    RunFrames();
}

TEST_F(WaveEventTest, WithoutARequestNoWaveEverComes) {
    // The template's wiring is what asks for the first wave when the event starts.
    wave->Object().Get<EventListenerComponent>().SetEnabled(false);
    // Started with the listener component off, so the system runs but no request for a wave
    // reaches it.
    wave->StartSystem(DayNightCycleSystem::DayStage::Morning, 1, false);
    RunFor(3);
    EXPECT_EQ(wave->CurrentWave(), 0);
    EXPECT_FALSE(WaveShowing(1));
}

TEST_F(WaveEventTest, TheWavesComeOneAfterAnotherAndTheEventEndsTwoSecondsAfterTheLast) {
    // Set before the start, so that all three waves run at this speed.
    WaveEnemies().moduleSpeed.SetValueNoEventPropagation(hurriedSpeed);
    wave->StartSystem(DayNightCycleSystem::DayStage::Morning, 1, false);
    EXPECT_TRUE(battleOnAtStart) << "the hero's weapons are live from the event's first moment";
    ASSERT_EQ(wave->MaxWaves(), 3);
    EXPECT_FALSE(WaveShowing(1)) << "the banner comes half a second before its wave";
    // 0.6 s is just past the half second by which the banner leads its wave.
    RunFor(0.6);
    EXPECT_TRUE(WaveShowing(1));
    EXPECT_EQ(wave->waveText->Content(), "Wave 1/3");
    RunFor(1.5);
    EXPECT_NEAR(wave->waveCG->alpha, 1, 0.05f);

    for (int number = 2; number <= 3; ++number) {
        SCOPED_TRACE(number);
        // Gives up after 2000 frames, so a wave that never comes fails at the check below instead
        // of hanging the test.
        for (int frame = 0; frame < 2000 && !WaveShowing(number); ++frame) RunFrames();
        ASSERT_TRUE(WaveShowing(number));
        EXPECT_FALSE(WaveShowing(number - 1)) << "a stretch that has gone by is put away";
        EXPECT_EQ(wave->waveText->Content(), "Wave " + std::to_string(number) + "/3");
    }
    for (int frame = 0; frame < 2000 && WaveShowing(3); ++frame) RunFrames();
    ASSERT_FALSE(WaveShowing(3));
    EXPECT_TRUE(BattleSystem::IsBattleHappening);
    // The clock for the ending starts when the last stretch is put away. After 1.9 s there must be
    // no ending yet, and after 1.9 + 0.2 = 2.1 s exactly one, with the battle still on until then.
    RunFor(1.9);
    EXPECT_EQ(endings, 0);
    RunFor(0.2);
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(BattleSystem::IsBattleHappening);
    EXPECT_EQ(EnemiesOut(), 0) << "whoever was still out is taken back";
    EXPECT_EQ(Enemies().killCount.Value(), 0) << "and none of them counts as a kill";

    // A stray request ends nothing twice; the waves are the run's, so the event met again just ends.
    wave->StartNextWaveOrEndEvent();
    // Longer than the two seconds an ending takes, so a second one would have had time to show.
    RunFor(3);
    EXPECT_EQ(endings, 1);
    wave->StartSystem(DayNightCycleSystem::DayStage::Evening, 2, false);
    // The new start finds all three waves used up, so it shows no stretch and only the two seconds
    // before the ending pass. CurrentWave stays at 3.
    RunFor(2.1);
    EXPECT_EQ(endings, 2);
    EXPECT_EQ(wave->CurrentWave(), 3);
    EXPECT_FALSE(WaveShowing(1));
}

TEST_F(WaveEventTest, AStretchTellsOfEnteringAndLeavingTheViewOnceEach) {
    StageModuleWave& module = *wave->Object().FindAllInChildren<StageModuleWave>(Search::IncludeInactive).front();
    int entered = 0;
    int left = 0;
    module.onBecameVisible.Add(this, [&entered] { ++entered; });
    module.onBecameInvisible.Add(this, [&left] { ++left; });
    // Keeps the road from moving the stretch, so the positions set below are the only thing that
    // carries it through the view.
    module.stageModuleSyncTransform->canBeMovedByStageModule = false;
    // 200 units up is out of view, 0 is in view and -200 is out again on the other side: one pass,
    // so one entry and one exit. The stretch is placed before it is switched on, or it could start
    // in view.
    module.Object().SetLocalPosition({0, 200, 0});
    module.Object().SetActive(true);
    RunFor(1);
    EXPECT_EQ(entered + left, 0) << "never in view, never told";
    module.Object().SetLocalPosition(Vec3(0));
    RunFor(1);
    module.Object().SetLocalPosition({0, -200, 0});
    RunFor(1);
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(left, 1);
}

TEST_F(WaveEventTest, BatsShootTheHeroFromTheAirAndHisGunAnswers) {
    scenes.stage.stageEnemyBaseDamage = 20;
    wave->StartSystem(DayNightCycleSystem::DayStage::Morning, 1, false);
    // As the fight's start list does, answering the event's start: the fight is on by then, so the gun is armed.
    Battle().Prepare();
    // Undoes the invincibility from the fixture, without which his health could not fall.
    Player::instance->SetAlive();
    const float health = HeroHealth().Current();
    // Two waits in a row: up to 1200 frames for the first bat to come out, then up to 720 for the
    // first hit on the hero. Each stops as soon as it has what it waits for, and the check after
    // it tells a hit from a timeout.
    for (int frame = 0; frame < 1200 && ActiveBats() == 0; ++frame) RunFrames();
    ASSERT_GT(ActiveBats(), 0);
    for (int frame = 0; frame < 720 && HeroHealth().Current() == health; ++frame) RunFrames();
    EXPECT_LT(HeroHealth().Current(), health);
    Player::instance->SetInvincible();  // So that he lives to shoot back.
    // A bat counts as hit once its health is below its maximum. The bats are searched for anew on
    // each call, since more may come out of the pool while the loop runs.
    const auto batHit = [] {
        for (const Ref<EnemyShooterKillable>& bat : Scenes::FindAll<EnemyShooterKillable>()) {
            if (bat->healthComponent->Current() < bat->healthComponent->Max()) return true;
        }
        return false;
    };
    for (int frame = 0; frame < 720 && !batHit(); ++frame) RunFrames();
    EXPECT_TRUE(batHit()) << "the hero's gun finds the bats";
}

/// A battery alone, above where the hero stands, that the test brings down past him.
class MissileTest : public WaveEventTest {
protected:
    // Sets a launcher three units above the hero's place and runs a frame with it still up there;
    // nothing is due until PassTheHero brings it down. With the default chance of 1 the missile is
    // certain as long as a warning icon is free.
    MissileLauncher& Battery(float x, WarningType warning = WarningType::STATIC, float chance = 1) {
        SceneObject& battery = SceneObject::Create("battery");
        Scenes::Move(battery, *Scenes::Find(fightSceneName));
        battery.SetPosition({x, heroFightY + 3, 0});
        auto& launcher = battery.Add<MissileLauncher>();
        launcher.missileToSpawn = {
            .missilePoolChannel = &WaveEnemies().missiles, .chanceToTrigger = chance, .warningType = warning};
        launcher.playerInitialPositionY = &Enemies().playerPositionY;
        launcher.moduleMoveSpeed = &WaveEnemies().moduleSpeed;
        RunFrames();
        return launcher;
    }
    // From 3 above the hero to 3 - 3.1 = -0.1, just below his line, which is the crossing the
    // launcher waits for.
    static void PassTheHero(MissileLauncher& launcher) {
        launcher.Object().SetPosition(launcher.Object().Position() - Vec3(0, 3.1f, 0));
    }
    static int MissilesOut() { return WaveEnemies().missiles.Pool()->CountActive(); }
    // Only for use once a missile is out, as front() needs a list that is not empty.
    static Missile& Falling() { return *Scenes::FindAll<Missile>().front(); }
    /// Seconds from the launcher's trigger until its missile drops.
    double WarningSeconds(MissileLauncher& launcher) {
        PassTheHero(launcher);
        double waited = 0;
        // Steps of 0.005 s keep the reading much finer than the 0.03 s the test allows. The limit
        // of 5 s ends the wait if no missile ever drops.
        while (MissilesOut() == 0 && waited < 5) {
            RunFrames(1, 0.005);
            waited += 0.005;
        }
        return waited;
    }
};

// Times the same warning at the shipped speed and at twice that speed. It lasts 1.1 / speed
// seconds: at a speed of 2 that would be 0.55 s, and at 4 half of it, 0.275 s.
TEST_F(MissileTest, TheWarningLastsLongerTheSlowerTheStage) {
    const float speed = WaveEnemies().moduleSpeed.Value();
    const double slow = WarningSeconds(Battery(2));
    // The first missile must be back in its pool before the second is timed, because
    // WarningSeconds takes any missile that is out as the end of its wait.
    for (int frame = 0; frame < 300 && MissilesOut() > 0; ++frame) RunFrames();
    WaveEnemies().moduleSpeed.SetValueNoEventPropagation(2 * speed);
    MissileLauncher& second = Battery(-2);
    const double fast = WarningSeconds(second);
    EXPECT_NEAR(slow, 1.1 / speed, 0.03);
    EXPECT_NEAR(fast, slow / 2, 0.03);

    // A battery switched on again, as on a stretch of road used once more, arms itself anew.
    EXPECT_TRUE(second.AlreadyDispatched());
    second.SetEnabled(false);
    second.SetEnabled(true);
    EXPECT_FALSE(second.AlreadyDispatched());
}

TEST_F(MissileTest, NoMissileWithoutTheChanceOrAFreeWarning) {
    // With a chance of 0 nothing drops, yet the launcher counts as dispatched once it has passed
    // the hero: the one try is spent.
    MissileLauncher& never = Battery(2, WarningType::STATIC, 0);
    PassTheHero(never);
    RunFor(3);
    EXPECT_TRUE(never.AlreadyDispatched());
    EXPECT_EQ(MissilesOut(), 0);

    // Switches on all the warning icons, so that none is free for the second battery. Its chance
    // is 1, so the full pool is what holds its missile back.
    for (const Ref<MissileDangerIconUI>& icon : MissileDangerPoolUI::instance->RequestAllObjects()) {
        icon->Object().SetActive(true);
    }
    MissileLauncher& crowded = Battery(-2);
    PassTheHero(crowded);
    RunFor(3);
    EXPECT_EQ(MissilesOut(), 0);
}

TEST_F(MissileTest, AMissileShrugsOffShotsHurtsTheHeroAndBlowsUpOnHim) {
    Player::instance->SetAlive();
    MissileLauncher& launcher = Battery(0, WarningType::FOLLOW_PLAYER_X);
    PassTheHero(launcher);
    for (int frame = 0; frame < 300 && MissilesOut() == 0; ++frame) RunFrames();
    ASSERT_EQ(MissilesOut(), 1);
    Missile& missile = Falling();
    // Invincible is the state of a missile in flight; the checks below show that a shot leaves it
    // so and the hero's body ends it.
    EXPECT_EQ(missile.GetState(), KillableObject::State::INVINCIBLE);

    // Any source that is not the hero's body running into it: here a barrier's values.
    BarrierHazard& shot = SceneObject::Create("stray shot").Add<BarrierHazard>();
    shot.values.damage = 100;
    missile.Damage(Vec3(0), Vec3(0), shot, DefaultDamageStrategy());
    EXPECT_EQ(missile.GetState(), KillableObject::State::INVINCIBLE) << "a shot does nothing to it";

    for (int frame = 0; frame < 300 && missile.GetState() != KillableObject::State::DEAD; ++frame) RunFrames();
    EXPECT_EQ(missile.GetState(), KillableObject::State::DEAD) << "the hero's body sets it off";
    // He may dodge the blow, but it was dealt.
    const IDamageResponsible* blow = missile._movement.Get();
    // The missile's movement is the one that answers for the damage, so the hero must name that
    // very object as the last to strike him. Addresses are compared, not values.
    EXPECT_EQ(Player::instance->DamageResponsible().Get(), blow) << "after it has struck him";
    for (int frame = 0; frame < 300 && MissilesOut() > 0; ++frame) RunFrames();
    EXPECT_EQ(MissilesOut(), 0) << "back in its pool below the screen";
}

class WavePictureTest : public WaveEventTest, public testing::WithParamInterface<int> {
protected:
    // The parameter is the screen's height. GetParam() is static and GoogleTest sets the parameter
    // before it builds the fixture, so it can be used for the base class here.
    WavePictureTest() : WaveEventTest(Vec2Int(1080, GetParam())) {}
};

/// The banner over the first stretch coming in, then a missile's warning over the fight.
TEST_P(WavePictureTest, AWaveOnThePhonesScreen) {
    const std::string size = "1080x" + std::to_string(GetParam());
    wave->StartSystem(DayNightCycleSystem::DayStage::Morning, 1, false);
    RunFor(1.8);
    display->SavePicture(PictureOf("wave_banner_" + size));
    // True while at least one pooled icon is switched on, which means that a missile's warning is
    // showing.
    const auto warning = [] {
        for (const Ref<MissileDangerIconUI>& icon : MissileDangerPoolUI::instance->RequestAllObjects()) {
            if (icon->Object().IsActiveSelf()) return true;
        }
        return false;
    };
    // This test leaves the road at its shipped speed, so the first missile may take many frames to
    // come.
    for (int frame = 0; frame < 1800 && !warning(); ++frame) RunFrames();
    ASSERT_TRUE(warning());
    RunFor(0.2);
    display->SavePicture(PictureOf("wave_missile_" + size));
    for (int frame = 0; frame < 120 && WaveEnemies().missiles.Pool()->CountActive() == 0; ++frame) RunFrames();
    // Lets the missile fall for a while after it has left the pool, before its picture is taken.
    RunFor(0.4);
    display->SavePicture(PictureOf("wave_missile_falling_" + size));
}

INSTANTIATE_TEST_SUITE_P(Screens, WavePictureTest, testing::Values(1920, 2520));

// After a look at the shipped file, a small good file is parsed and then broken in one field at a
// time. Each error must begin with the file's path and go on with the path of the broken field,
// list indices included.
TEST(WaveBalanceTest, TheShippedWavesReadAndEveryMistakeNamesItsField) {
    ASSERT_NE(WaveBalance::Get().Find("wave_moor_1"), nullptr);
    EXPECT_EQ(WaveBalance::Get().Find("wave_moor_1")->stretches.size(), 3u);
    const std::string good = R"({"moduleSpeed": 3,
        "bat": {"flySpeed": 5, "anchor": [-0.3, 0], "health": 1, "damage": 0.5, "coinDropChance": 0.5, "pool": 4,
                "castTime": 0.3, "cooldown": 2, "bulletSpeed": 7},
        "missile": {"fallSpeed": 6, "damage": 1.5, "pool": 4},
        "barrier": {"damage": 8}, "spikes": {"damage": 3, "interval": 0.8},
        "waves": {"wave_test": [{"enemies": [{"enemy": "bat", "count": 2, "startTime": 0, "spawnInterval": [1, 2],
                                              "spawnX": [-3, 3]}],
                                 "barriers": [[-2, 10]], "spikes": [[2, 20]],
                                 "missiles": [{"at": [0, 30], "warning": "RANDOM", "chance": 1}]}]}})";
    // The unbroken text has to parse, or the cases below could fail for a mistake of its own.
    const WaveBalance read = WaveBalance::Parse(good);
    EXPECT_EQ(read.Find("wave_test")->stretches.front().missiles.front().warning, WarningType::RANDOM);

    /// The good file with the first `from` made `to`.
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // Each row breaks one rule. In the barrier row [-2, 10] becomes [-5, 10]; -5 lies outside -4
    // to 4, so the message names barriers[0]. The last row moves the enemies to a key named x,
    // which leaves the wave an empty list and the JSON still well formed.
    for (const Case& c : {
             Case{R"("moduleSpeed": 3)", R"("moduleSpeed": 0)", "moduleSpeed: must be above 0"},
             Case{R"("enemy": "bat")", R"("enemy": "crow")",
                  "waves.wave_test[0].enemies[0].enemy: 'crow' is neither the bat nor"},
             Case{R"("enemy": "bat")", R"("enemy": "moorKing")",
                  "waves.wave_test[0].enemies[0].enemy: 'moorKing' is a wave boss"},
             Case{R"("count": 2)", R"("count": 0)", "waves.wave_test[0].enemies[0].count: must be at least 1"},
             Case{R"("spawnInterval": [1, 2])", R"("spawnInterval": [2, 1])",
                  "waves.wave_test[0].enemies[0].spawnInterval"},
             Case{R"([-2, 10])", R"([-5, 10])", "waves.wave_test[0].barriers[0]: x must be from -4 to 4"},
             Case{R"([2, 20])", R"([2, 51])", "waves.wave_test[0].spikes[0]: y must be from 0 to 50"},
             Case{R"("warning": "RANDOM")", R"("warning": "AIMED")",
                  "waves.wave_test[0].missiles[0].warning: expected"},
             Case{R"("chance": 1)", R"("chance": 1.5)", "waves.wave_test[0].missiles[0].chance: must be from 0 to 1"},
             Case{R"("enemies": [{)", R"("enemies": [], "x": [{)",
                  "waves.wave_test[0].enemies: a wave brings at least one"},
         }) {
        std::string text = good;
        // Only the first match changes, so `from` carries enough of its surroundings to hit the
        // right field. It must occur in the good text: if find fails, replace throws
        // std::out_of_range.
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        try {
            WaveBalance::Parse(text);
            // Reached only when Parse did not throw. ADD_FAILURE does not stop the test, so the
            // other rows are still tried.
            ADD_FAILURE() << "accepted " << c.to;
        } catch (const DataError& error) {
            // Matches a part of the message, which lets some rows give only the field's path and
            // leave the reason open.
            EXPECT_THAT(error.what(), testing::HasSubstr(std::string("assets/data/waves.json: ") + c.error));
        }
    }
}

}  // namespace
}  // namespace rm
