/*
 * Builds the hero's presentation and revive, the end of run and the interface over them, then ties
 * them together. The parts are made in order of need: the screens take the end of run, the
 * heads-up display goes inside the screens, and `RunFightLists` comes last because it refers to
 * all of them. Control then flows through channels: `Player` and `PlayerRevive` are given the
 * hero's channels to raise, and an `EventListenerComponent` turns each into a call on the lists.
 */
#include "content/gameplay/run_fight_side.h"

#include "combat/damage/health_component.h"
#include "combat/player/player.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_buff_processor.h"
#include "combat/player/player_manual_aim.h"
#include "combat/player/player_movement.h"
#include "combat/player/player_revive.h"
#include "combat/player/player_skill.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/fight_layers.h"
#include "content/gameplay/combat_text_pool.h"
#include "content/gameplay/emote_bubble.h"
#include "content/gameplay/end_of_run.h"
#include "content/gameplay/hero_content.h"
#include "content/gameplay/hero_presentation.h"
#include "content/gameplay/run_fight_balance.h"
#include "content/gameplay/run_fight_lists.h"
#include "content/gameplay/run_variables.h"
#include "content/main_menu/screen_layers.h"
#include "content/main_menu/toast_layers.h"
#include "content/shared_assets.h"
#include "engine/core/immortal.h"
#include "foundation/channels/game_event.h"
#include "run/end/stage_end_run_main.h"
#include "run/stage/stage_controller.h"
#include "runui/battle_speed_up_ui.h"
#include "runui/emote_ui.h"
#include "runui/hud/health_ui.h"
#include "runui/hud/revival_blink_ui.h"
#include "runui/hud/stat_tab_health_ui.h"
#include "runui/stage_intro_ui.h"
#include "runui/stage_over_ui.h"
#include "ui/stack/event_system_singleton.h"

namespace rm {
namespace {

/// The hero's own channels in a fight, made once for the process.
struct HeroFightEvents {
    // Given to `Player` in `AddRevive` and answered by `OnHeroKilled`, which stops the fighting
    // while the fall still plays.
    GameEvent killed{"hero killed"};
    /// His fall has played out and the game stands still.
    GameEvent down{"hero down"};
    // Given to `PlayerRevive` and answered by `OnHeroWillRevive`, which starts the fighting again.
    GameEvent willRevive{"hero will revive"};
};

// Every call returns the same instance. `AddRevive` and `BuildRunFightSide` rely on this, as one
// connects the raising side and the other the listening side.
HeroFightEvents& HeroEvents() {
    return Immortal<HeroFightEvents>();
}

// Builds the hero's presentation and hands it to the parts that use it. `HeroParts` is const here
// but refers to components, so their fields can still be set.
PlayerAnimation& PresentHero(Builder heroRoot, const HeroParts& hero) {
    PlayerAnimation& animation =
        BuildHeroPresentation(heroRoot, {.bottomScreenHeight = &RunValues().bottomScreenHeightWorldUnit,
                                         .topScreenHeight = &Enemies().topScreenHeightWorldUnit,
                                         .playerPositionY = &Enemies().playerPositionY,
                                         .enemyLayer = LayerMask::Of({FightLayers::enemies})});
    hero.player.playerAnim = &animation;
    hero.buffs.playerAnim = &animation;
    // The manual aim must be on the hero's object by this point.
    hero.battle.playerManualAim = &heroRoot.Get<PlayerManualAim>();
    return animation;
}

/// The hero's fall and his getting up again, told through his channels.
PlayerRevive& AddRevive(Builder heroRoot, Player& player, PlayerAnimation& animation) {
    const RunFightBalance& balance = RunFightBalance::Get();
    HeroFightEvents& events = HeroEvents();
    player.OnKilled = &events.killed;
    player.OnKilledAnimationMarginTimeOver = &events.down;
    // The wait between the two channels above: with `fallenSeconds` at 1, `down` is due one second
    // after `killed`.
    player.killedAnimationMarginTimeOverSeconds = balance.heroFallenSeconds;

    auto& revive = heroRoot.Add<PlayerRevive>();
    revive.player = &player;
    revive.playerAnimation = &animation;
    revive.OnPlayerWillRevive = &events.willRevive;
    revive.playerStatContainer = &Assets().heroStats;
    revive.attackStatType = Hero().attack;
    // A multiplier on the attack stat chosen above: at 5, an attack of 20 gives a blast of 100 to
    // each enemy.
    revive.playerDamageMultiplier = balance.reviveBlastPerAttack;
    return revive;
}

/// Calls `method` on the lists whenever one of the channels is raised.
void AnswerWith(RunFightLists& lists, EventListenerComponent& answers,
                std::initializer_list<std::pair<GameEvent*, void (RunFightLists::*)()>> table) {
    for (const auto& [event, method] : table) {
        // The reference is used only until the next entry is added, so growth of the list cannot
        // leave it dangling.
        EventListener& listener = answers.eventListeners.emplace_back();
        listener.event = event;
        listener.response.Wire(&lists, method);
    }
}

}  // namespace

RunFightSide BuildRunFightSide(SceneBuilder& scene, const RunFightLinks& links) {
    SharedAssets& assets = Assets();
    const HeroParts& hero = links.hero;
    // Wraps the hero's existing object, so what follows is added to him and not to a new object.
    const Builder heroRoot(hero.player.Object());
    PlayerAnimation& animation = PresentHero(heroRoot, hero);
    EmoteUI& emotes = BuildEmoteBubble(heroRoot);
    PlayerRevive& revive = AddRevive(heroRoot, hero.player, animation);
    BuildCombatTextPool(scene.Root("combat_texts"));

    // Made before the screens, because `BuildRunScreens` wires a refused revive straight to it.
    StageEndRunMain& endRun =
        BuildEndOfRun(scene.Root("end_of_run"), SharedEndOfRunCounters(), RunEvents().finishedCalculatingEndRun);
    // The lambdas below copy this reference instead of capturing `links`, which may be gone when
    // they run. They ask for the day when called, so the end of run sees the day reached, not the
    // one at building time.
    const Ref<StageController> stage = &links.stage;
    endRun.currentDay = [stage] { return stage->CurrentDay(); };
    endRun.currentDayStage = [stage] { return stage->GetCurrentDayStage(); };

    const Builder ui = links.ui;
    ui.Add<EventSystemSingleton>();
    const RunScreens screens = BuildRunScreens(ui.Box("run").Stretch(), endRun);
    const BattleHudParts hud =
        BuildBattleHud(screens.hud.Box("display"),
                       {.stats = {.stats = &assets.heroStats, .attack = Hero().attack, .defense = Hero().defense},
                        .playerPositionX = &Enemies().playerPositionX});
    // These layers follow the run's box so that they lie over it; reordering the lines changes
    // which layer covers which.
    BuildPopUpLayer(ui.Box("pop_ups"), assets);
    BuildToastLayer(ui.Box("toasts"), assets);
    BuildMissionToastLayer(ui.Box("mission_toasts"));

    auto& lists = scene.Root("fight_lists").Add<RunFightLists>();
    lists.heroHealth = hero.player.healthComponent;
    lists.battle = &hero.battle;
    lists.skills = &hero.skills;
    lists.buffs = &hero.buffs;
    lists.animation = &animation;
    lists.revive = &revive;
    lists.emotes = &emotes;
    lists.stage = &links.stage;
    lists.speedUp = &screens.speedUp;
    lists.healthBar = &hud.heroHealth;
    lists.healthTab = &hud.healthTab;
    lists.revivalBlink = &hud.revivalBlink;
    // Passed on even when empty; the lists test it before each use.
    lists.cycleDisplay = links.cycleDisplay;
    lists.stageOver = &screens.stageOver;
    lists.endRun = &endRun;

    HeroFightEvents& events = HeroEvents();
    // Sits on the lists' own object, so the answers below depend on that object staying active.
    auto& answers = lists.Object().Add<EventListenerComponent>();
    // A fight's start and end are missing from this table because the stage events call them on
    // the returned `lists`. A revive passes through two rows: the ad's channel leads to
    // `OnHeroContinuedByAd`, which calls `PlayerRevive`, and `willRevive` then brings the hero
    // back into the fight.
    AnswerWith(lists, answers,
               {{&events.killed, &RunFightLists::OnHeroKilled},
                {&events.down, &RunFightLists::OnHeroDown},
                {&RunEvents().playerContinuedByAd, &RunFightLists::OnHeroContinuedByAd},
                {&events.willRevive, &RunFightLists::OnHeroWillRevive},
                {&links.lastEventEnded, &RunFightLists::OnLastEventEnded}});
    // The day's banner goes as the player sets off, with the stage's.
    EventListener& setOff = answers.eventListeners.emplace_back();
    // Wired by hand, since `AnswerWith` takes only methods of `RunFightLists` and this one belongs
    // to the banner.
    setOff.event = &RunEvents().playerTappedStart;
    setOff.response.Wire(&screens.stageIntro, &StageIntroUI::TurnOff);

    // The result refers to components that live in the scene, so it must not be used after they
    // are gone.
    return {.lists = lists,
            .heroAnimation = animation,
            .heroMovement = heroRoot.Get<PlayerMovement>(),
            .heroRevive = revive,
            .emotes = emotes,
            .hud = hud,
            .screens = screens,
            .endRun = endRun};
}

}  // namespace rm
