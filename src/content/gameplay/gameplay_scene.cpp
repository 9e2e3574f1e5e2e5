#include "content/gameplay/gameplay_scene.h"

#include "combat/player/player.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_environment_simulator.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_stat_manager.h"
#include "content/fight/boss_templates.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_layers.h"
#include "content/fight/road.h"
#include "content/fight/road_scroll.h"
#include "content/gameplay/boss_event.h"
#include "content/gameplay/day_event_screen.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/run_day_side.h"
#include "content/gameplay/run_day_wiring.h"
#include "content/gameplay/run_fight_lists.h"
#include "content/gameplay/run_fight_side.h"
#include "content/gameplay/run_variables.h"
#include "content/gameplay/wave_event.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "foundation/camera/player_camera.h"
#include "foundation/scene_helpers/player_camera_reference_to_canvas.h"
#include "foundation/scene_helpers/scene_object_target.h"
#include "run/stage/stage_controller.h"
#include "run/stage/stage_so.h"
#include "runui/battle_event_ui.h"
#include "runui/daycycle/day_night_cycle_ui.h"
#include "runui/fight_view_ui.h"
#include "runui/hud/in_game_currency_ui.h"

namespace rm {
namespace {

constexpr float cameraDepth = -10;

/// Half the height of the view over the day's road on the tallest screen, where the camera shows more of the road.
constexpr float tallestHalfView =
    gameplayOrthographicSize / Screen::narrowestAspect / PlayerCamera::TARGET_ASPECT_RATIO;
/// The road's strip of ground is centred between the lowest the camera looks, over the day's road on the tallest
/// screen, and the highest, in a fight there, which lifts the view up the road and closes in; its ground fills both.
constexpr float roadMiddleY =
    (BattleEventUI::fightCameraY + BattleEventUI::fightCameraZoom * tallestHalfView - tallestHalfView) / 2;

/// Every kind of fight runs the one start list and the one end list, each from its own channels.
void AnswerFights(RunFightLists& lists, std::initializer_list<GameEvent*> starts,
                  std::initializer_list<GameEvent*> ends) {
    auto& answers = lists.Object().Add<EventListenerComponent>();
    const auto answer = [&](GameEvent* channel, void (RunFightLists::*list)()) {
        EventListener& listener = answers.eventListeners.emplace_back();
        listener.event = channel;
        listener.response.Wire(&lists, list);
    };
    for (GameEvent* start : starts) answer(start, &RunFightLists::OnFightStart);
    for (GameEvent* end : ends) answer(end, &RunFightLists::OnFightEnd);
}

/// Calls `method` on `target` whenever `event` is raised.
template <class T>
EventListener& Answer(EventListenerComponent& answers, GameEvent& event, T& target, void (T::*method)()) {
    EventListener& listener = answers.eventListeners.emplace_back();
    listener.event = &event;
    listener.response.Wire(&target, method);
    return listener;
}

/// Waves and bosses are fought with the day's log out of the road's way, as battles are, each kind with its own view
/// of the road. Nothing in a wave gives the advance button back, so its end also sets the hero walking on and re-arms
/// the button, after the fight's end list, in one answer; a boss fight's end does that on its own. A boss is called
/// down once the view has moved, so that it settles where the view will be.
void AnswerWavesAndBosses(RunFightLists& lists, const RunDaySide& day) {
    auto& answers = lists.Object().Add<EventListenerComponent>();
    auto& waveView = lists.Object().Add<FightViewUI>();
    waveView.battlePanel = &day.battlePanel;
    Answer(answers, WaveEvents().started, lists, &RunFightLists::OnFightStart)
        .response.Wire(&waveView, &FightViewUI::ClearTheRoad);
    EventListener& end = Answer(answers, WaveEvents().ended, lists, &RunFightLists::OnFightEnd);
    end.response.Wire(&waveView, &FightViewUI::BringTheDayBack);
    end.response.Wire(&day.wiring, &RunDayWiring::HeroWalksOn);
    end.response.Wire(&day.wiring, &RunDayWiring::RearmAdvanceButton);

    BossEventChannels& boss = BossEventEvents();
    auto& bossView = lists.Object().Add<FightViewUI>();
    bossView.battlePanel = &day.battlePanel;
    bossView.OnRoadCleared = &boss.arenaReady;
    Answer(answers, boss.started, bossView, &FightViewUI::ClearTheRoad);
    Answer(answers, boss.ended, bossView, &FightViewUI::BringTheDayBack);
}

void BuildGameplay(SceneBuilder& scene) {
    const FightWorld world = BuildFightWorld(scene);
    const HeroParts& hero = world.hero;

    // The run's interface lives in the camera's space, so that its screens and the road can point at each other.
    const Builder ui = scene.Root("run_ui").Size({1, 1});
    ui.Add<Canvas>();
    ui.Add<PlayerCameraReferenceToCanvas>();
    ui.Add<SceneObjectTarget>().SetId(runInterfaceTarget);
    const RunDaySide day = BuildRunDaySide(scene, ui, hero);
    RunDayEvents& channels = RunDayChannels();
    const RunFightSide fight = BuildRunFightSide(scene, {.hero = hero,
                                                         .ui = ui,
                                                         .stage = day.spine.controller,
                                                         .cycleDisplay = &day.cycleDisplay,
                                                         .lastEventEnded = channels.lastEventEnded});
    day.wiring.coinCounter = &fight.hud.runCoins;
    // The road is the stage's backdrop: it rolls by as far as the hero's walk has come, and stands still wherever an
    // event stops him.
    hero.player.Object().Get<PlayerEnvironmentSimulator>().OnBackgroundOffset.Add(&world.road,
                                                                                  &RoadScroll::SetBackgroundOffset);
    // The hero walks on the day-event panel's top edge; both count from the screen's bottom, whatever its shape. A
    // fight lifts the camera, which leaves him near the bottom of the road.
    fight.heroMovement.initialPositionDistanceFromTop = dayEventPanelHeight * WorldUnitsPerCanvasUnit();
    AnswerFights(fight.lists, {&channels.battleWillBegin, &BossEventEvents().started},
                 {&channels.battleWon, &BossEvents().bossDefeated});
    AnswerWavesAndBosses(fight.lists, day);

    scene.CreateFirst({&world.camera, &hero.stats, &fight.heroMovement, &hero.player, &hero.battle});
    scene.StartFirst(
        {&world.camera, &hero.stats, &fight.heroMovement, &hero.player, &hero.battle, &day.spine.controller});
}

void BuildFight(SceneBuilder& scene) {
    const FightWorld world = BuildFightWorld(scene);
    scene.CreateFirst({&world.camera, &world.hero.stats, &world.hero.player, &world.hero.battle});
    scene.StartFirst({&world.camera, &world.hero.stats, &world.hero.player, &world.hero.battle});
}

}  // namespace

float WorldUnitsPerCanvasUnit() {
    return 2 * gameplayOrthographicSize * Screen::widestAspect / Screen::canvasWidth;
}

FightWorld BuildFightWorld(SceneBuilder& scene) {
    FightLayers::Apply();
    // The hero is never steered: he stands at one height, which the enemies walk to.
    Enemies().playerPositionX.SetValue(0);
    Enemies().playerPositionY.SetValue(heroFightY);

    const Builder cameraRoot = scene.Root("camera").At(0, 0, cameraDepth);
    cameraRoot.Add<Camera>().SetOrthographicSize(gameplayOrthographicSize);
    auto& camera = cameraRoot.Add<PlayerCamera>();
    camera.topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
    camera.bottomScreenHeightWorldUnit = &RunValues().bottomScreenHeightWorldUnit;

    const StageSO* stage = Assets().currentStage.Value().Get();
    RoadScroll& road =
        BuildRoad(scene.Root("road").At(0, roadMiddleY), RoadThemeOf(stage ? stage->Theme().Get() : nullptr));
    const HeroParts hero = BuildHero(scene.Root("hero").At(0, heroFightY));
    BuildHeroPools(scene.Root("hero_pools"));
    return {.camera = camera, .road = road, .hero = hero};
}

void DefineGameplayScene() {
    Scenes::Define(gameplaySceneName, BuildGameplay);
}

void DefineFightScene() {
    Scenes::Define(fightSceneName, BuildFight);
}

}  // namespace rm
