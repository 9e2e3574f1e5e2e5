#include "run_fight_fixture.h"

#include "combat/damage/authored_damage_source.h"
#include "combat/damage/default_damage_strategy.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/player/player.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/stage_catalogue.h"
#include "content/kit/inline_glyphs.h"
#include "content/shared_assets.h"
#include "engine/assets/json_node.h"
#include "engine/canvas/canvas.h"
#include "engine/device/device.h"
#include "engine/input/pointer.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/texts/localization.h"
#include "engine/time/time.h"
#include "foundation/clock/date_time_tracker.h"
#include "merge/backpack_tutorial_ui.h"
#include "platform/preferences.h"
#include "profile/feature_unlock_data.h"
#include "profile/player_information.h"
#include "run/events/battle_system.h"
#include "run/run_exits.h"
#include "run/stage_run_result.h"
#include "run_scene_taps.h"
#include "services/ads/ad_manager.h"
#include "ui/stack/canvas_controller.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

constexpr int screenWidth = 1080;
const std::string servicesScene = "Services";
constexpr int toughEnemyHealth = 1000000;
/// How long a pressed button's answer may take to play before the next press.
constexpr double afterTapSeconds = 1;

/// A stage of one day: a fight in the Evening, the run's last event, and the night's sleep. Its zombies are slow
/// to kill and soft to be hit by, so that a fight lasts until the test has done with it, and the hero's first item
/// wins it in the end.
std::string OneDayStage() {
    return RunTestStage(R"(["crossbow_t1"])", 20, R"([[{"event": "walk", "dayStage": "Morning"},
        {"event": "walk", "dayStage": "Afternoon"}, {"event": "battle_test", "dayStage": "Evening"},
        {"event": "sleep_tent", "dayStage": "Night"}]])");
}

/// Whatever hits with it kills.
class KillingBlow final : public AuthoredDamageSource {
public:
    KillingBlow() {
        values.damage = 1e6f;
        values.ignoreInvincibility = true;
        values.ignoreShield = true;
    }
};

std::vector<Ref<EnemyKillable>> AliveEnemies() {
    std::vector<Ref<EnemyKillable>> alive = Scenes::FindAll<EnemyKillable>();
    std::erase_if(alive, [](const Ref<EnemyKillable>& enemy) {
        return !enemy || enemy->GetState() == KillableObject::State::DEAD;
    });
    return alive;
}

}  // namespace

RunFightTest::RunFightTest(int height)
    : height(height), ads(Device::Install<ScriptedAds>()), display(screenWidth, height) {
    Screen::SetWindow({screenWidth, height});
    Localization::Load();
    kit::SetInlineGlyphs();
    Time::SetScale(1);
    StageRunResult::Clear();
    Preferences::SetInt(BackpackTutorialUI::PREFS_KEY, BackpackTutorialUI::seen);
    // Past the first stage and its tutorials: the run offers ads, and the pause screen lets the player leave.
    PlayerInformation::playerStageProgress.stageId = 1;
    FeatureUnlockTutorialData::IsTutorialComplete = [](const std::string&) { return true; };
    AdManager::dependencies = {};
    RunExits::IsLoading = [] { return false; };
    RunExits::ToMainMenu = [this] { exits.emplace_back("menu"); };
    RunExits::SaveAndSendToSplash = [this] { exits.emplace_back("splash"); };
    RunExits::EnableAutoSave = [] {};
    stages = std::make_unique<StageCatalogue>(JsonNode::Parse(OneDayStage(), "test stages"));
    Assets().currentStage.SetValue(stages->Database().GetAllStages().front().Get());
    // What the game's global systems hold across scenes: the clock and the ad service.
    LoadScene(
        [this](SceneBuilder& scene) {
            scene.Root("clock").Add<DateTimeTracker>();
            adManager = scene.Root("ads").Add<AdManager>();
        },
        servicesScene);
    RunFrames(3);
}

RunFightTest::~RunFightTest() {
    // The ad manager keeps itself alive across scenes: the next test must start its own.
    if (adManager) Destroy(adManager->Object());
    UnloadEveryScene();
    RunFrames(2);
    CanvasController::ClearAll();
    Pointer::SetInterfaceInput(true);
    EventSystemSingleton::PreventInputStateChange = false;
    Time::SetScale(1);
    BattleSystem::IsBattleHappening = false;
    Assets().currentStage.SetValue(nullptr);
    StageRunResult::Clear();
    RunExits::ToMainMenu = [] {};
    RunExits::SaveAndSendToSplash = [] {};
    FeatureUnlockTutorialData::IsTutorialComplete = nullptr;
    AdManager::dependencies = {};
    Device::Restore<Ads>();
}

void RunFightTest::SetOff() {
    DefineGameplayScene();
    DefineGameplayEnemiesScene();
    Scenes::Load(gameplaySceneName, LoadSceneMode::Additive);
    Scenes::Load(gameplayEnemiesSceneName, LoadSceneMode::Additive);
    RunFrames(2);
    Tap("run/start");
}

void RunFightTest::ToughenTheEnemies() const {
    stages->Database().GetAllStages().front()->stageEnemyBaseHealth = toughEnemyHealth;
}

void RunFightTest::StartTheFight() {
    // The day's advance, the chest's opening, then the go: whichever the screen offers next, given time to answer.
    for (double waited = 0; !BattleSystem::IsBattleHappening && waited < maxWaitSeconds; waited += afterTapSeconds) {
        for (const char* button : {"battle_panel/battle", "action_frame/action", "advance_frame/advance"}) {
            if (!Tappable(button)) continue;
            Tap(button);
            break;
        }
        RunFor(afterTapSeconds);
    }
    ASSERT_TRUE(BattleSystem::IsBattleHappening) << "the fight never began";
}

void RunFightTest::StrikeTheHeroDown() {
    SceneObject& zombie = SceneObject::Create("killer");
    Player::instance->Damage(Vec3(0), Vec3(0), zombie.Add<KillingBlow>(), DefaultDamageStrategy());
}

void RunFightTest::StrikeTheEnemiesDown() {
    KillingBlow& blow = SceneObject::Create("hero's last shot").Add<KillingBlow>();
    for (const Ref<EnemyKillable>& enemy : AliveEnemies())
        enemy->Damage(Vec3(0), Vec3(0), blow, DefaultDamageStrategy());
}

int RunFightTest::EnemiesOnTheField() {
    return static_cast<int>(AliveEnemies().size());
}

SceneObject& RunFightTest::Find(const std::string& path) const {
    return FindInRun(path);
}

bool RunFightTest::Showing(const std::string& path) const {
    SceneObject& object = Find(path);
    Canvas* canvas = Canvas::Of(object);
    return object.IsActiveInHierarchy() && (!canvas || canvas->RootCanvas().IsEnabled());
}

bool RunFightTest::Tappable(const std::string& path) const {
    return TappableInRun(path);
}

void RunFightTest::Tap(const std::string& path) {
    // As a player waits for a screen's show to finish before pressing.
    RunUntil([&] { return Tappable(path); });
    TapInRun(path);
    RunFrames();
}

void RunFightTest::Picture(const std::string& name) const {
    SaveRunPicture(display, name, height);
}

}  // namespace rm
