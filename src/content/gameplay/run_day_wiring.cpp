/*
 * Fills in the stage events found in this component's scene and then carries out what they
 * announce. `OnCreated` first runs the four wiring passes, which look up their events through
 * `MadeIn` and set fields or subscribe, and then listens to the announcements that belong to whole
 * classes. The enemies' spawner takes its own path, through `OnSceneLoaded` and `HandSpawner`,
 * since its scene loads separately. The remaining methods are short answers that pass an
 * announcement on to the hero, the stage controller, the emotes or the coin counter.
 */
#include "content/gameplay/run_day_wiring.h"

#include "combat/enemies/enemy_spawner.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_battle_hero.h"
#include "combat/player/player_battle_system.h"
#include "combat/player/player_outcome_modifier.h"
#include "content/fight/enemy_templates.h"
#include "content/fight/gameplay_enemies_scene.h"
#include "content/gameplay/backpack_items.h"
#include "content/gameplay/run_day_side.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/scene/scenes.h"
#include "foundation/modules/go_module.h"
#include "foundation/widgets/pressable_button.h"
#include "merge/backpack_item_database.h"
#include "merge/backpack_ui.h"
#include "run/events/battle_system.h"
#include "run/events/encounter_system.h"
#include "run/events/noop_system.h"
#include "run/events/sleep_system.h"
#include "run/expedition/expedition_outcome_sub_system.h"
#include "run/expedition/expedition_scavenge_sub_system.h"
#include "run/stage/stage_controller.h"
#include "runui/battle_day_screen.h"
#include "runui/battle_event_ui.h"
#include "runui/battle_items_activation_ui.h"
#include "runui/choice_event_ui.h"
#include "runui/day_event_main_ui.h"
#include "runui/daylog/day_stage_log_outcome_modifier_ui.h"
#include "runui/daylog/outcome_modifier_slot_ui.h"
#include "runui/dots_text_animator.h"
#include "runui/emote_ui.h"
#include "runui/expedition_outcome_event_ui.h"
#include "runui/expedition_scavenge_event_ui.h"
#include "runui/expedition_scavenge_panel.h"
#include "runui/hud/in_game_currency_ui.h"
#include "stats/stat_types.h"

namespace rm {
namespace {

/// The events of one kind that the stage made in this component's scene.
template <class T>
std::vector<Ref<T>> MadeIn(const Scene& scene) {
    std::vector<Ref<T>> made;
    // Inactive objects are searched too, so an event that is still switched off gets its parts as
    // well.
    for (const Ref<T>& event : Scenes::FindAll<T>(Search::IncludeInactive)) {
        // Scenes are compared by address, not by name, so an event in another loaded scene is left
        // out.
        if (&event->Object().OwnScene() == &scene) made.push_back(event);
    }
    return made;
}

}  // namespace

// The wiring passes see only the events that exist at this moment: one made later would get
// neither its fields nor its subscriptions from here.
void RunDayWiring::OnCreated() {
    WireBattles();
    WireExpeditions();
    WireNights();
    WireQuickEvents();
    Scenes::OnLoaded.Add(this, &RunDayWiring::OnSceneLoaded);
    // If the enemies' scene is already loaded, its announcement has passed and would not reach the
    // subscription above, so the same handler is called directly.
    if (const Ref<Scene> enemies = Scenes::Find(gameplayEnemiesSceneName)) OnSceneLoaded(*enemies);

    // These five announcements belong to classes rather than to single objects, so one
    // subscription each is enough, however many events the stage holds.
    PlayerBattleSystem::OnPreparedToFight.Add(this, &RunDayWiring::OnHeroPreparedToFight);
    ExpeditionScavengeSubSystem::OnPropIsApproachingPlayer.Add(this, &RunDayWiring::OnPropApproaching);
    ExpeditionScavengeEventUI::OnSellItem.Add(this, &RunDayWiring::OnSellItem);
    ChoiceEventUI::OnFillOutcomeChip.Add(this, &RunDayWiring::OnFillOutcomeChip);
    DayStageLogOutcomeModifierUI::OnApplyModifier.Add(this, &RunDayWiring::ApplyOutcome);
}

// Prepares the one battle panel first, then gives every battle that same panel. The spawner is not
// set here; it comes through `HandSpawner`.
void RunDayWiring::WireBattles() {
    const BackpackItemDatabase& items = BackpackItemDatabase::Get();
    auto& screen = Object().Add<BattleDayScreen>();
    screen.screen = dayScreen;
    screen.dayLog = dayLog;
    battlePanel->dayEventScreen = screen;
    battlePanel->backpack = backpack.Get();
    battlePanel->toastChannelSO = &Assets().toasts;
    // The counter is looked up once and the result kept, whereas `OnSellItem` looks it up again at
    // each sale.
    battlePanel->inGameCurrencyCounter = CoinCounter().Get();

    RunDayEvents& channels = RunDayChannels();
    for (const Ref<BattleSystem>& battle : MadeIn<BattleSystem>(Object().OwnScene())) {
        battle->currentStageSO = &Assets().currentStage;
        battle->initialItem = &BackpackItemTemplate(items.StartingItem().id, 1);
        battle->cellDefault = &CellPieceTemplate("cell_single");
        // From here on the battle gets the addresses of shared variables, not their present
        // values. Coins that `OnSellItem` adds to `inGameCurrency`, for example, are therefore
        // seen by a battle that was wired long before.
        battle->topScreenHeightWorldUnit = &Enemies().topScreenHeightWorldUnit;
        battle->playerPositionY = &Enemies().playerPositionY;
        battle->rerollPriceMultiplier = &RunValues().rerollPriceMultiplier;
        battle->inGameCurrencyPerBattle = &RunValues().inGameCurrencyPerBattle;
        battle->inGameCurrency = &RunValues().inGameCurrency;
        battle->playerStatContainerSO = &Assets().heroStats;
        battle->freeRerrolStatType = StatTypes::Get("free_rerolls");
        battle->slotStatType = StatTypes::Get("backpack_slots");
        battle->chestIGCStatType = StatTypes::Get("chest_currency");
        // All battles raise the same three channels, so a listener subscribes once but cannot tell
        // from the channel which battle spoke.
        battle->OnBattleWillBegin = &channels.battleWillBegin;
        battle->OnBattleWon = &channels.battleWon;
        battle->OnBattleAllEnemiesKilled = &channels.battleAllEnemiesKilled;
        battle->battleEventUI = battlePanel;
        battle->backpackUI = backpack.Get();
        battle->hero = hero.Get();
        battle->inGameCurrencyUI = CoinCounter().Get();
    }
}

// The outcome events need only their panel. Each scavenge is also subscribed to one by one, as
// these four announcements belong to the object, unlike `OnPropIsApproachingPlayer`.
void RunDayWiring::WireExpeditions() {
    const Scene& scene = Object().OwnScene();
    for (const Ref<ExpeditionOutcomeSubSystem>& outcome : MadeIn<ExpeditionOutcomeSubSystem>(scene)) {
        outcome->outcomePanel = dayScreen->expeditionOutcomeEventUI.Get();
    }
    for (const Ref<ExpeditionScavengeSubSystem>& scavenge : MadeIn<ExpeditionScavengeSubSystem>(scene)) {
        scavenge->scavengePanel = scavengePanel.Get();
        scavenge->OnScavengeStarted.Add(this, &RunDayWiring::OnScavengeStarted);
        scavenge->OnPropArrived.Add(this, &RunDayWiring::OnPropArrived);
        scavenge->OnScavengeEnding.Add(this, &RunDayWiring::OnScavengeEnding);
        scavenge->OnHeroLeaves.Add(this, &RunDayWiring::OnHeroLeaves);
    }
}

void RunDayWiring::WireNights() {
    for (const Ref<SleepSystem>& night : MadeIn<SleepSystem>(Object().OwnScene())) {
        night->HeroStops.Add(this, &RunDayWiring::HeroStops);
        night->HeroWalksOn.Add(this, &RunDayWiring::HeroWalksOn);
    }
}

// Walks and meetings share one channel for their end, so whoever listens to it treats both alike.
void RunDayWiring::WireQuickEvents() {
    const Scene& scene = Object().OwnScene();
    GameEvent& ended = RunDayChannels().quickEventEnded;
    for (const Ref<NoopSystem>& walk : MadeIn<NoopSystem>(scene)) walk->OnEnded = &ended;
    for (const Ref<EncounterSystem>& meeting : MadeIn<EncounterSystem>(scene)) meeting->OnEnded = &ended;
}

// Called for every scene that loads; the name check lets only the enemies' scene through.
void RunDayWiring::OnSceneLoaded(Scene& scene) {
    if (scene.Name() != gameplayEnemiesSceneName) return;
    for (const Ref<EnemySpawner>& spawner : Scenes::FindAll<EnemySpawner>(Search::IncludeInactive)) {
        // Each spawner found is handed to all battles, so with two in the scene the later one
        // would replace the earlier.
        if (&spawner->Object().OwnScene() == &scene) HandSpawner(spawner);
    }
}

// Looks the battles up afresh instead of keeping a list. Calling it again simply replaces the
// spawner they hold.
void RunDayWiring::HandSpawner(const Ref<EnemySpawner>& spawner) {
    for (const Ref<BattleSystem>& battle : MadeIn<BattleSystem>(Object().OwnScene())) battle->enemySpawner = spawner;
}

// Prefers the counter the scene names and falls back on the shared instance. The result can still
// be empty, which is why `OnSellItem` tests it.
Ref<InGameCurrencyUI> RunDayWiring::CoinCounter() const {
    return coinCounter ? coinCounter : InGameCurrencyUI::Instance;
}

void RunDayWiring::RearmAdvanceButton() {
    PressableButton& advance = dayScreen->AdvancePressableButton();
    advance.Unpress();
    advance.ResetFillState();
    dayScreen->AdvanceDotsTextAnimator().StopAnimating();
}

void RunDayWiring::WillEndDay() {
    controller->WillEndDay();
}

void RunDayWiring::FallAsleep() {
    controller->EndDay();
    // The day has already ended by now, so a hero without an animation skips only the sleeping
    // pose.
    if (const Ref<PlayerAnimation> animation = hero->Object().Find<PlayerAnimation>()) animation->Sleep();
}

void RunDayWiring::WakeUp() {
    controller->WakeUp();
}

// Scrolling and pose are set separately, and `HeroWalksOn` must turn both back. Besides the
// nights, `OnPropArrived` uses this too.
void RunDayWiring::HeroStops() {
    hero->SetModulesScrolling(false);
    hero->Idle();
}

void RunDayWiring::HeroWalksOn() {
    hero->SetModulesScrolling(true);
    hero->Walking();
}

// Needs `PlayerBattleSystem::instance` to be set when the announcement is raised. The bar is
// initialized again at each announcement.
void RunDayWiring::OnHeroPreparedToFight() {
    itemsBar->Initialize(PlayerBattleSystem::instance->GetActiveItemsSkillLevelManager());
}

void RunDayWiring::OnScavengeStarted() {
    if (EmoteUI::Instance) EmoteUI::Instance->PlayScavengeStart();
    // Stands outside the check above, so the hero runs even when there is no emote display.
    hero->StartRunning(scavengeRunTimeScale);
}

// The run is ended before the hero is stopped, so that idling is the last thing asked of him.
void RunDayWiring::OnPropArrived() {
    hero->StopRunning();
    HeroStops();
}

void RunDayWiring::OnScavengeEnding() {
    HeroWalksOn();
}

void RunDayWiring::OnHeroLeaves(std::optional<bool> succeeded) {
    if (!EmoteUI::Instance) return;
    // Tests whether there is a result, not whether it is good: a held `false` enters this branch
    // and calls `PlayScavengeLeave(false)`, while an empty value takes the other.
    if (succeeded) {
        EmoteUI::Instance->PlayScavengeLeave(*succeeded);
    } else {
        EmoteUI::Instance->PlayScavengeLeave();
    }
}

void RunDayWiring::OnPropApproaching(const Ref<SceneObject>& prop) {
    const Ref<PlayerAnimation> animation = hero->Object().Find<PlayerAnimation>();
    if (animation && prop) animation->OnObjectApproaching(*prop);
}

// Only one branch runs, so the amount is passed on once. Without a counter, a sale for 15 with 40
// coins in hand sets the currency to 55 directly, and `from` and `spawnRadius` go unused.
void RunDayWiring::OnSellItem(int amount, Vec3 from, float spawnRadius) {
    if (const Ref<InGameCurrencyUI> counter = CoinCounter()) {
        counter->AddAnimating(amount, from, spawnRadius);
    } else {
        // No counter on screen: the coins are the run's all the same.
        RunValues().inGameCurrency.SetValue(RunValues().inGameCurrency.Value() + amount);
    }
}

// A slot without a chip display, or an empty modifier, leaves the slot as it was.
void RunDayWiring::OnFillOutcomeChip(GOModuleOutcomeSlot& slot, const Ref<OutcomeModifier>& modifier) {
    if (slot.outcomeModifierSlotUI && modifier) slot.outcomeModifierSlotUI->Initialize(*modifier);
}

void RunDayWiring::ApplyOutcome(const Ref<OutcomeModifier>& modifier, Vec3 from) {
    if (PlayerOutcomeModifier::Instance) PlayerOutcomeModifier::Instance->Apply(modifier.Get(), from);
}

}  // namespace rm
