#include "content/gameplay/run_day_side.h"

#include "combat/player/player.h"
#include "combat/player/player_battle_hero.h"

#include "content/fight/boss_templates.h"
#include "content/gameplay/backpack_screen.h"
#include "content/gameplay/battle_panel.h"
#include "content/gameplay/boss_event.h"
#include "content/gameplay/day_event_screen.h"
#include "content/gameplay/day_log.h"
#include "content/gameplay/day_night_cycle_display.h"
#include "content/gameplay/gameplay_scene.h"
#include "content/gameplay/hero_template.h"
#include "content/gameplay/run_day_wiring.h"
#include "content/gameplay/sleep_event.h"
#include "content/shared_assets.h"
#include "engine/core/immortal.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "foundation/audio/audio_cue.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/camera/player_camera.h"
#include "foundation/constants.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_ui.h"
#include "merge/merge_manager_ui.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_so.h"
#include "run/stage/stage_controller.h"
#include "runui/battle_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/daylog/day_log_manager.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "runui/expedition_scavenge_panel.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

/// Most of the way down to the soles of the hero's boots, which reach a little below the day panel's top edge where he
/// stands, in canvas units: on the open bag they rest on its handle, and his hat keeps clear of the day's strip on the
/// shortest screen.
constexpr float heroArtBelowThePanel = 12;

/// The run coins the hero sets off with, which the controller writes into the modifier from his stat.
struct StartingCoins {
    StartingCoins() {
        coins.SetLocalizedDescription({.table = Constants::LOCALIZATION_TABLE_SYSTEM, .key = "sys_outcome_value"});
        coins.SetIcon(&Sprite::Get("icons/coin"));
        outcome.logMessage = {.table = Constants::LOCALIZATION_TABLE_DIALOGUES, .key = "log_starting_coins"};
        outcome.modifiers = {&coins};
    }
    StartingCoins(const StartingCoins&) = delete;
    StartingCoins& operator=(const StartingCoins&) = delete;

    OutcomeModifierInGameCurrency coins{"starting run coins"};
    OutcomeSO outcome{"starting run coins"};
};

/// One listener of a process-wide channel, answering for as long as the wiring is enabled.
void Listen(EventListenerComponent& listeners, GameEvent& channel, RunDayWiring& wiring,
            void (RunDayWiring::*response)()) {
    EventListener& listener = listeners.eventListeners.emplace_back();
    listener.event = &channel;
    listener.response.Wire(wiring, response);
}

/// A cue played each time a process-wide channel is raised, for as long as the wiring is enabled.
void Sound(EventListenerComponent& listeners, GameEvent& channel, Builder root, const char* cue) {
    auto& sound = root.Child(cue).Add<AudioCue>();
    sound.SetAudioCue(&AudioCueSO::Named(cue));
    EventListener& listener = listeners.eventListeners.emplace_back();
    listener.event = &channel;
    listener.response.Wire(sound, &AudioCue::PlayAudioCue);
}

}  // namespace

RunDayEvents& RunDayChannels() {
    return Immortal<RunDayEvents>();
}

RunDaySide BuildRunDaySide(SceneBuilder& scene, Builder ui, const HeroParts& hero) {
    RunDayEvents& channels = RunDayChannels();
    StartingCoins& startingCoins = Immortal<StartingCoins>();
    const RunSpine spine = BuildRunSpine(scene.Root("run"), DayCycleValues(),
                                         {.currentStage = &Assets().currentStage,
                                          .onEndEventEnded = &channels.eventEnded,
                                          .onEndEventEndedLastSystem = &channels.lastEventEnded,
                                          .initialInGameCurrencyOutcome = &startingCoins.outcome,
                                          .playerStats = &Assets().heroStats,
                                          .initialInGameCurrencyStat = StatTypes::Get("starting_currency")});
    StageController& controller = spine.controller;

    DayEventMainUI& dayScreen = BuildDayEventScreen(ui.Box("day_event_screen").Stretch());
    DayLogManager& dayLog = BuildDayLog(Builder(*dayScreen.Object().FindChild("log_tab/log")));
    dayScreen.dayLogManager = &dayLog;
    controller.OnNewLog.Wire(dayLog, static_cast<void (DayLogManager::*)(const DayStageLog&)>(&DayLogManager::NewLog));
    controller.OnNewAnimatedLog.Wire(
        dayLog,
        static_cast<Sequence (DayLogManager::*)(const DayStageLogOutcomeModifier&, float)>(&DayLogManager::DONewLog));
    dayScreen.AdvancePressableButton().onPressed.Wire(controller, &StageController::AdvanceDay);

    BattleEventUI& battlePanel = BuildBattlePanel(ui.Box("battle_panel").Stretch());
    // The tab, which carries the panel, keeps its place under the open backpack, as the scavenge's does: raised, it
    // would cover the hero above the bag.
    battlePanel.bagTabAnchorPos = dayScreen.tabRT->AnchoredPosition().y;
    BackpackUI& backpack = ui.Embed(BackpackScreenTemplate()).Get<BackpackUI>();
    // The hero stands on the day's panel, which the open bag overtops: while it is open the view looks that much
    // further down the road, so that he stands on the bag's handle, wholly in sight, and looks further still when a
    // chest piece grows the bag. A fight lifts the view from there to its own height, and the end of the packing or of
    // the fight brings it back to the day's.
    const auto cameraYOver = [](float bagTop) {
        return (dayEventPanelHeight - heroArtBelowThePanel - bagTop) * WorldUnitsPerCanvasUnit();
    };
    const auto bagCameraY = [cameraYOver] { return cameraYOver(OpenBagTop()); };
    battlePanel.bagCameraY = bagCameraY;
    dayScreen.expeditionScavengeEventUI->bagCameraY = bagCameraY;
    // A piece's drag opens the bag out to its full size for a moment: the view follows it there and back, so that the
    // hero still stands on the handle.
    const auto followTheBag = [](float cameraY) {
        if (!PlayerCamera::Instance || !BackpackUI::Instance || !BackpackUI::Instance->IsOpen()) return;
        Tween::MoveY(PlayerCamera::Instance->Object(), cameraY, BagExpansion::resizeSeconds).SetEase(Ease::InOutSine);
    };
    MergeManagerUI::OnBeginDragCellMergeItemEvt.Wire(
        &backpack, [=](const Ref<CellMergeItem>&) { followTheBag(cameraYOver(OpenedOutBagTop())); });
    MergeManagerUI::OnEndDragCellMergeItemEvt.Wire(&backpack,
                                                   [=](const Ref<CellMergeItem>&) { followTheBag(bagCameraY()); });
    // Above the backpack, which the merchant's skill pick covers.
    DayNightCycleUI& cycleDisplay = BuildDayNightCycleDisplay(ui.Box("day_cycle"));

    // Made after the run's spine, so that the stage's events are there to be joined.
    const Builder wiringRoot = scene.Root("run_day_wiring");
    RunDayWiring& wiring = wiringRoot.Add<RunDayWiring>();
    wiring.controller = controller;
    wiring.dayScreen = dayScreen;
    wiring.dayLog = dayLog;
    wiring.backpack = backpack;
    wiring.battlePanel = battlePanel;
    wiring.itemsBar = battlePanel.battleItemsActivationUI;
    auto& scavengePanel = wiringRoot.Add<ExpeditionScavengePanel>();
    scavengePanel.panel = dayScreen.expeditionScavengeEventUI;
    wiring.scavengePanel = scavengePanel;
    wiring.hero = Builder(hero.player.Object()).Add<PlayerBattleHero>();

    auto& listeners = wiringRoot.Add<EventListenerComponent>();
    SleepEventChannels& nights = SleepChannels();
    Listen(listeners, nights.onWillSleep, wiring, &RunDayWiring::WillEndDay);
    Listen(listeners, nights.onSleep, wiring, &RunDayWiring::FallAsleep);
    Listen(listeners, nights.onWakeUp, wiring, &RunDayWiring::WakeUp);
    Listen(listeners, channels.quickEventEnded, wiring, &RunDayWiring::RearmAdvanceButton);
    // A boss fight leaves the advance button to the scene as a walk does, and the hero walks on once it has gone.
    Listen(listeners, BossEventEvents().ended, wiring, &RunDayWiring::RearmAdvanceButton);
    Listen(listeners, BossEventEvents().ended, wiring, &RunDayWiring::HeroWalksOn);
    Sound(listeners, nights.onSleep, wiringRoot, "sleep");
    Sound(listeners, nights.onWakeUp, wiringRoot, "day_break");
    Sound(listeners, BossEventEvents().started, wiringRoot, "boss_roar");
    Sound(listeners, BossEvents().bossDefeated, wiringRoot, "boss_fall");

    return {.spine = spine,
            .cycleDisplay = cycleDisplay,
            .dayScreen = dayScreen,
            .dayLog = dayLog,
            .backpack = backpack,
            .battlePanel = battlePanel,
            .wiring = wiring};
}

}  // namespace rm
