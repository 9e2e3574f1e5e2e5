/*
 * Carries a battle from its start to its payout as a chain of callbacks: a tween's end, the chest
 * clip, the panel's clicks, the enemies' deaths and a routine each start the next step, so a step
 * that never reports back halts the battle there. Offers travel in one buffer, filled by the chest
 * or a roll and then handed to the panel. `SetupReroll` leaves the price that the next
 * `OnRerollRequested` charges, so it has to follow each change to the roll counts. `StartSystem`
 * resets what belongs to one battle; the battle number and the used rolls run on through the run.
 */
#include "run/events/battle_system.h"

#include <fmt/format.h>

#include "combat/enemies/coin_drop_controller.h"
#include "combat/enemies/enemy_killable.h"
#include "combat/enemies/enemy_spawner.h"
#include "combat/enemies/wave_enemy.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/device_services.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "foundation/channels/game_event.h"
#include "foundation/channels/variables.h"
#include "foundation/constants.h"
#include "foundation/debounce.h"
#include "foundation/localization/string_localizer.h"
#include "merge/backpack_item_database.h"
#include "merge/merge_item_template_data.h"
#include "merge/merge_system_runtime.h"
#include "merge/player_gameplay_item_loadout_so.h"
#include "profile/mission_manager.h"
#include "run/events/i_battle_hero.h"
#include "run/events/stage_system_config_battle.h"
#include "run/outcomes/outcome_modifier_currency.h"
#include "run/outcomes/outcome_modifier_in_game_currency.h"
#include "run/outcomes/outcome_modifier_stat.h"
#include "run/outcomes/outcome_so.h"
#include "run/run_session_manager.h"
#include "run/stage/stage_so.h"
#include "runui/battle_event_ui.h"
#include "runui/i_backpack_screen.h"
#include "runui/i_in_game_currency_counter.h"
#include "services/ads/ad_manager.h"
#include "stats/stat.h"
#include "stats/stat_container_so.h"

namespace rm {
namespace {

// The most a victory can hold: soft currency, merchant coins and ammo.
constexpr int victoryModifierCapacity = 3;
/// The placed items a backpack needs before an ad offers a piece or a match for one of them.
constexpr int placedItemsForMatchingOffers = 3;
/// Every piece of three cells that fits the grid is placed once this many are.
constexpr int allThreeCellPieces = 3;

std::string Localized(std::string_view key, const TextArgs* args = nullptr) {
    std::string text;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, key, args, text);
    return text;
}

/// A chance of 0 never comes up, though the draw includes both ends.
bool Chance(float chance) {
    return chance > 0 && Random::Float(0, 1) <= chance;
}

}  // namespace

BattleSystem::BattleSystem() = default;
BattleSystem::~BattleSystem() = default;

// Sets up what lasts the whole run. The slot stat is read once, here, while the free-roll and
// chest stats are kept and read again at each use, so a change to those two during the run counts
// at once.
void BattleSystem::OnStarted() {
    chestAnimator->keepStateOnDisable = false;
    adRollDebounce = std::make_unique<Debounce>(*this);

    StatContainerSO& stats = *playerStatContainerSO;
    const Stat& slotStat = stats.GetStatByType(slotStatType);
    freeRollStat = &stats.GetStatByType(freeRerrolStatType);
    chestIGCStat = &stats.GetStatByType(chestIGCStatType);

    MergeGridSO& grid = MergeSystemRuntime::instance->RuntimeGrid();
    // Cells are opened before the starting item is placed, so that the item goes into a grid that
    // already has its open cells.
    grid.UnlockCells(static_cast<int>(slotStat.CurrentValue()));
    if (initialItem) backpackUI->PlaceInitialItem(grid, BackpackItemDatabase::startingItemPosition, initialItem);

    rollText = Localized("sys_gameplay_merge_reroll");
    freeRollText = Localized("sys_gameplay_merge_reroll_free");
    freeAdRollText = Localized("sys_gameplay_merge_reroll_ad");

    // These totals are class-wide and outlive the scene, so a new run has to set them back itself.
    TotalFreeRerollsUsed = 0;
    TotalAdRerollsUsed = 0;
    TotalPaidRerollsUsed = 0;
}

void BattleSystem::OnDestroyed() {
    // The kill event is class-wide too: left subscribed, it would call into a battle that is gone.
    EnemyKillable::OnEnemyKilled.Remove(this);
    CoinDropController::ResetCoinsDropped();
    // A run left in the middle of a fight, a wave's or a boss's too, must not hand the fight to the next run.
    IsBattleHappening = false;
    CurrentEnemies = MaxEnemies = 0;
}

void BattleSystem::ApplyConfig(Ref<StageSystemConfig> config) {
    KeepOwnConfig(battleConfig, config);
}

void BattleSystem::PreStartSystem() {
    // Set ahead of the base's step, so that the step already finds the new icon. Without a
    // configuration or a difficulty the former icon stays.
    if (battleConfig && battleConfig->difficulty) icon = battleConfig->difficulty->sprite;
    StageSystem::PreStartSystem();
}

void BattleSystem::StartSystem(DayStage stage, int day, bool isLast) {
    StageSystem::StartSystem(stage, day, isLast);
    dayStage = stage;
    currentDay = day;
    RunSessionManager::Context = "Battle System Started";

    CoinDropController::ResetCoinsDropped();
    alreadySetupAdRollButtonForThisBattle = false;
    // A battle that gave up waiting leaves its count above 0; carried over, it would make this
    // battle wait for conditions that are not its own.
    pendingEndConditions = 0;
    adCellDrawn = adTierUpDrawn = adContextualItemDrawn = 0;
    currentSequentialRollIndex = 0;
    mergeItemsToInstantiateBuffer.clear();
    IsBattleHappening = false;
    SetAutoSave(false);

    // Raised before anything reads it, so the run's first battle is number 1.
    ++battleNumber;

    enemySpawner->SetWaves(battleConfig->waves);
    enemySpawner->SetDifficultyType(battleConfig->difficulty->type);
    // Counted after `SetWaves`, as the total is that of the waves just handed over. The spawner
    // itself is switched on only in `EnterBattle`.
    MaxEnemies = CurrentEnemies = enemySpawner->CountTotalWaveEnemies();

    // Removing first keeps a single subscription even if the last battle stopped short of its
    // final kill; a second one would take two off the count for each death.
    EnemyKillable::OnEnemyKilled.Remove(this);
    EnemyKillable::OnEnemyKilled.Add(this, &BattleSystem::OnEnemyKilled);

    hero->StartRunning(quickRunTimeScale);

    const float top = topScreenHeightWorldUnit->Value();
    const float heroY = playerPositionY->Value();
    chestTransform->SetActive(true);
    chestTransform->SetLocalPosition({0, top + chestAboveHero, 0});
    // The speed is fixed, so the time follows from the distance: with the top at 6 and the hero at
    // -2 the chest goes from 9 to 1, 8 units at 4 a second, in 2 seconds. The barricade covers the
    // same distance, from 6.1 to -1.9, and arrives along with it, so the chest's arrival alone
    // moves the battle on.
    Tween::MoveLocalY(*chestTransform, heroY + chestAboveHero, propSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { OnChestArrived(); });
    barricadeTransform->SetActive(true);
    barricadeTransform->SetLocalPosition({0, top + barricadeAboveHero, 0});
    Tween::MoveLocalY(*barricadeTransform, heroY + barricadeAboveHero, propSpeed).SetSpeedBased().SetEase(Ease::Linear);
}

void BattleSystem::OnChestArrived() {
    RunSessionManager::Context = "Battle System Chest Arrived";
    hero->SetModulesScrolling(false);
    hero->Idle();
    hero->StopRunning();
    // Has to be set before the chest opens, because `Loadout` dereferences it for the chest's
    // draws and for the rolls.
    playerLoadoutPools = currentStageSO->Value()->MergeSystemSettings()->playerGameplayItemLoadoutSO;
    battleEventUI->PrepareForChestOpeningPhase();
    // Starts the opening clip, whose last event calls `ChestAnimationComplete`.
    chestAnimator->SetEnabled(true);
}

void BattleSystem::ChestAnimationComplete() {
    // The same panel serves battle after battle. Without clearing the handlers, one click in the
    // second battle would enter the merge phase twice.
    battleEventUI->OnClickOpenChest.RemoveAll();
    battleEventUI->OnClickOpenChest.Add(this, &BattleSystem::EnterMergePhase);
    battleEventUI->InitializeChestOpeningPhase();
}

void BattleSystem::EnterMergePhase() {
    BattleEventUI& panel = *battleEventUI;
    panel.OnRollRequested.RemoveAll();
    panel.OnRollRequested.Add(this, &BattleSystem::OnRerollRequested);
    panel.OnMergePhaseConfirmAnimationStart.RemoveAll();
    // The ad button may still be waiting out its delay when the player confirms; cancelled here,
    // it cannot turn up once the fight has begun.
    panel.OnMergePhaseConfirmAnimationStart.Add(this, [this] { adRollDebounce->ForceCancel(); });
    panel.OnMergePhaseConfirmAnimationComplete.RemoveAll();
    panel.OnMergePhaseConfirmAnimationComplete.Add(this, &BattleSystem::EnterBattle);
    panel.InitializeMergePhase(
        currentStageSO->Value()->MergeSystemSettings(), *battleConfig->difficulty, [this] { OnContainerOpen(); },
        [this] { OnMergePhaseInitialized(); });
}

// Valid only after `OnChestArrived` has taken the pools from the stage.
PlayerGameplayItemLoadoutSO& BattleSystem::Loadout() const {
    return *playerLoadoutPools;
}

// A null item passes through as it is, and an item that cannot go up a tier never takes the lucky
// draw. Without a battle item configuration nothing turns lucky.
MergeItemToInstantiate BattleSystem::Offer(const Template* item, int position) const {
    const BattleMergeItemConfig* items = battleConfig->battleMergeItemConfig.Get();
    const MergeItemTemplateData* data = item ? MergeItemTemplateData::Of(*item) : nullptr;
    if (items && data && data->CanRaiseTier() && Chance(items->luckyItemChance)) {
        return {.mergeItemTemplate = data->nextTier, .position = position, .isLucky = true};
    }
    return {.mergeItemTemplate = item, .position = position};
}

void BattleSystem::OnContainerOpen() {
    // The stat decides whether there are any coins: at 0 the per-battle amount is not given
    // either. Its fraction is dropped, so 5 per battle and a stat of 2.7 give 7.
    if (chestIGCStat->CurrentValue() > 0) {
        const int coins = inGameCurrencyPerBattle->Value() + static_cast<int>(chestIGCStat->CurrentValue());
        inGameCurrencyUI->AddAnimating(coins, backpackUI->GetStagingAreaTransform()->Position(), chestCoinsSpread);
    }

    const BattleMergeItemConfig* items = battleConfig->battleMergeItemConfig.Get();
    const std::vector<const Template*> noFixedItems;
    const std::vector<const Template*>& fixed = items ? items->initialContainerItems : noFixedItems;
    int offers = chestOffers;
    // The cell piece takes one of the three offers, leaving two items. It comes from the second
    // battle on, while fewer than 35 cells are open (at exactly 35 it is left out), and only if
    // the designer fixed no items. It bypasses `Offer`, so it is never lucky.
    if (battleNumber >= chestPieceFromBattle &&
        MergeSystemRuntime::instance->RuntimeGrid().CellsUnlocked() < maxCellsForChestPiece && fixed.empty()) {
        mergeItemsToInstantiateBuffer.push_back({.mergeItemTemplate = cellDefault, .position = chestPiecePosition});
        --offers;
    }
    for (int index = 0; index < offers; ++index) {
        const auto place = static_cast<std::size_t>(index);
        // With one fixed item and three offers, place 0 takes the fixed one and places 1 and 2
        // draw from the pool. Fixed items beyond the number of offers go unused.
        const Template* item = place < fixed.size() ? fixed[place] : Loadout().loadoutItemPool.Evaluate();
        mergeItemsToInstantiateBuffer.push_back(Offer(item, chestItemPosition));
    }
    battleEventUI->RefreshItems(mergeItemsToInstantiateBuffer);
}

void BattleSystem::OnMergePhaseInitialized() {
    // The next battle shows this same chest again, so its animator is reset before it is switched
    // off and hidden.
    chestAnimator->Rebind();
    chestAnimator->SetEnabled(false);
    chestTransform->SetActive(false);
    SetupReroll(true);
}

int BattleSystem::FreeRolls() const {
    // Truncates: a stat of 2.9 gives 2 free rolls.
    return static_cast<int>(freeRollStat->CurrentValue());
}

void BattleSystem::SetupReroll(bool /*firstSetup*/) {
    BattleEventUI& panel = *battleEventUI;
    const int free = FreeRolls();
    // Used free rolls count over the whole run, so a battle does not renew them: with 2 granted
    // and 1 used, 1 is left. A stat that rises during the run makes more available.
    if (freeRollsUsed < free) {
        nextRollCost = 0;
        freeRerollsLeftArgs = {};
        freeRerollsLeftArgs.Add("LEFT", std::to_string(free - freeRollsUsed));
        panel.SetupRollButton(freeRollText, Localized("sys_gameplay_merge_reroll_free_left", &freeRerollsLeftArgs),
                              nullptr, false);
        return;
    }

    // Only paid rolls raise the price; free and ad rolls leave it alone. With a base of 10, a step
    // of 5, one paid roll and a multiplier of 0.75, it is 0.75 * 15 = 11.25, floored to 11. A
    // balance of exactly 11 still pays.
    const float price =
        rerollPriceMultiplier->Value() * static_cast<float>(rerollCostBase + rerollCostIncrementBy * notFreeRollsUsed);
    nextRollCost = FloorToInt(price);
    const bool deny = inGameCurrency->Value() < nextRollCost;
    const int adsLeft = rerollFreeAds - adFreeRollsUsed;
    const std::string priceText =
        deny ? fmt::format(fmt::runtime(deniedPriceFormat), nextRollCost) : std::to_string(nextRollCost);
    panel.SetupRollButton(rollText, priceText, inGameCurrencyOutcomeIcon, deny);
    // An ad is offered only in place of a price the player cannot pay, and only while the run's ad
    // rolls last: with 3 allowed and 1 used, the button reads 2/3.
    if (!deny || !RunSessionManager::CanShowAds || adsLeft < 1) return;

    std::string lowerText = fmt::format(fmt::runtime(adRollsLeftFormat), adsLeft, rerollFreeAds);

    if (alreadySetupAdRollButtonForThisBattle) {
        panel.SetupRollAdButton(freeAdRollText, std::move(lowerText), AdManager::GetAdSprite());
        return;
    }
    alreadySetupAdRollButtonForThisBattle = true;
    // The first time in a battle, the button shows the price it cannot pay for a moment before it turns.
    adRollDebounce->Execute(
        [this, lowerText = std::move(lowerText)] {
            battleEventUI->FirstTimeSetupRollAdButton(freeAdRollText, lowerText, AdManager::GetAdSprite());
        },
        adRollDebounceSeconds, DebounceMode::Trailing);
}

void BattleSystem::OnRerollRequested(bool watchedAd) {
    MissionManager::AddValue(MissionManager::MissionAction::REROLL, 1);
    int items = 1;
    // An ad roll costs nothing and brings two items instead of one. It is checked before the
    // price, since the button turns to an ad while the price is still above 0.
    if (watchedAd) {
        ++adFreeRollsUsed;
        ++TotalAdRerollsUsed;
        items = adRollItems;
    } else if (nextRollCost <= 0) {
        ++freeRollsUsed;
        ++TotalFreeRerollsUsed;
    } else {
        // Takes the price that the last `SetupReroll` worked out and showed, so the player pays
        // what the button said.
        inGameCurrency->SetValue(inGameCurrency->Value() - nextRollCost);
        ++notFreeRollsUsed;
        ++TotalPaidRerollsUsed;
    }

    // The panel gets this roll's items only; the chest's or the former roll's must not be handed
    // over again.
    mergeItemsToInstantiateBuffer.clear();
    const BattleMergeItemConfig* config = battleConfig->battleMergeItemConfig.Get();
    for (int index = 0; index < items; ++index) {
        const Template* item = nullptr;
        // The place in the sequence moves on per item, not per roll, and starts over each battle.
        // With three fixed results and two already given, an ad roll takes the third and draws its
        // second item from the pool.
        if (config && static_cast<std::size_t>(currentSequentialRollIndex) < config->rollItemSequence.size()) {
            item = config->rollItemSequence[static_cast<std::size_t>(currentSequentialRollIndex++)];
        } else {
            item = Loadout().loadoutItemPool.Evaluate();
        }
        mergeItemsToInstantiateBuffer.push_back(Offer(item, rolledItemPosition));
    }
    AddAdOffer();

    battleEventUI->RefreshItems(mergeItemsToInstantiateBuffer);
    // Comes last, as the new price or the free rolls left depend on the counts raised above.
    SetupReroll(false);
}

void BattleSystem::AddAdOffer() {
    const MergeSystemRuntime& runtime = *MergeSystemRuntime::instance;
    const BattleMergeItemConfig* config = battleConfig->battleMergeItemConfig.Get();
    // Each kind's count stops at 1, so this lets through at most two ad offers a battle, of
    // different kinds.
    if (!runtime.CanWatchItemBubbleAd() || adCellDrawn + adTierUpDrawn + adContextualItemDrawn > 1) return;
    if (!config || !Chance(config->rollAdItemChance)) return;

    const MergeGridSO& grid = runtime.RuntimeGrid();
    AdOfferType kind = runtime.settings->adOfferTypePool.Evaluate();
    const bool fewPlaced = std::ssize(grid.GetPlacedItems()) < placedItemsForMatchingOffers;
    // With too few items placed, a cell piece or a copy gives way to the tier-above offer. A kind
    // that was already drawn in this battle yields null below, and the roll then goes without an
    // ad offer.
    if ((kind == AdOfferType::CellItem || kind == AdOfferType::ContextualItem) && fewPlaced) {
        kind = AdOfferType::RandomItemTierAbove;
    } else if (kind == AdOfferType::CellItem && grid.ThreePiecesCellsPlaced() == allThreeCellPieces) {
        // Draws between the other two kinds by their enum numbers, so it depends on `CellItem` not
        // lying between them.
        kind = static_cast<AdOfferType>(Random::Int(static_cast<int>(AdOfferType::ContextualItem),
                                                    static_cast<int>(AdOfferType::RandomItemTierAbove) + 1));
    }

    const Template* offer = nullptr;
    switch (kind) {
        case AdOfferType::RandomItemTierAbove: offer = TierAboveOffer(); break;
        case AdOfferType::ContextualItem: offer = ContextualOffer(); break;
        case AdOfferType::CellItem: offer = CellOffer(); break;
    }
    if (offer) {
        mergeItemsToInstantiateBuffer.push_back(
            {.mergeItemTemplate = offer, .position = adOfferPosition, .lockedByAD = true});
    }
}

// Counts the kind as drawn only when there is something to offer, so a draw already at its top
// tier leaves the chance for a later roll.
const Template* BattleSystem::TierAboveOffer() {
    if (adTierUpDrawn > 0) return nullptr;
    const Template* drawn = Loadout().loadoutItemPool.Evaluate();
    const MergeItemTemplateData* data = drawn ? MergeItemTemplateData::Of(*drawn) : nullptr;
    if (!data || !data->CanRaiseTier()) return nullptr;
    ++adTierUpDrawn;
    return data->nextTier;
}

const Template* BattleSystem::ContextualOffer() {
    if (adContextualItemDrawn > 0) return nullptr;
    std::vector<const MergeableMergeItem*> candidates;
    for (const Ref<MergeItem>& placed : MergeSystemRuntime::instance->RuntimeGrid().GetPlacedItems()) {
        const auto* item = dynamic_cast<const MergeableMergeItem*>(placed.Get());
        if (item && (item->tier == MergeableMergeItem::Tier::Two || item->tier == MergeableMergeItem::Tier::Three)) {
            candidates.push_back(item);
        }
    }
    if (candidates.empty()) return nullptr;
    const MergeableMergeItem& chosen = *Random::Pick(candidates);
    // A live item cannot be copied, so the copy comes from the template that makes the same item at the same tier.
    for (const auto& entry : Loadout().loadoutItemPool) {
        for (const Template* tier = entry.value; tier;) {
            const MergeItemTemplateData* data = MergeItemTemplateData::Of(*tier);
            if (!data) break;
            if (data->itemID == chosen.itemID && data->tier == chosen.tier) {
                ++adContextualItemDrawn;
                return tier;
            }
            tier = data->nextTier;
        }
    }
    return nullptr;
}

const Template* BattleSystem::CellOffer() {
    if (adCellDrawn > 0) return nullptr;
    const Template* piece = Loadout().cellMergeItemPool.Evaluate();
    if (piece) ++adCellDrawn;
    return piece;
}

void BattleSystem::EnterBattle() {
    // The screen is kept awake for the fight; `FinishBattle` allows it to sleep again.
    Device::Get<DeviceServices>().SetScreenSleep(false);
    battleEventUI->UpdateBattleProgress(static_cast<float>(CurrentEnemies) / static_cast<float>(MaxEnemies));
    battleEventUI->DOShowBattleProgress(progressShowSeconds);
    enemySpawner->SetEnabled(true);
    IsBattleHappening = true;
    RunSessionManager::Context = "Battle System Fight Start";
    // Raised last, so that listeners find the spawner on and the fight under way.
    if (OnBattleWillBegin) OnBattleWillBegin->Raise();
}

void BattleSystem::OnEnemyKilled(const Ref<KillableObject>& /*enemy*/) {
    if (CurrentEnemies == MaxEnemies) RunSessionManager::Context = "Battle System Fight Killed First Enemy";
    --CurrentEnemies;
    battleEventUI->UpdateBattleProgress(static_cast<float>(CurrentEnemies) / static_cast<float>(MaxEnemies));
    if (CurrentEnemies > 0) return;
    // Unsubscribes at the last death, so a further kill cannot take the count below 0 or start the
    // ending a second time.
    EnemyKillable::OnEnemyKilled.Remove(this);
    if (OnBattleAllEnemiesKilled) OnBattleAllEnemiesKilled->Raise();
    EndSystem();
}

void BattleSystem::EndSystem() {
    // Does not call the base here: the day would move on before the victory is paid.
    // `OnBattleComplete` does it once the panel is done.
    StartRoutine(FinishBattle());
}

Routine BattleSystem::FinishBattle() {
    const double waitStart = Time::PreciseNow();
    // The fight still counts as happening during this wait. After 3 seconds the battle ends
    // regardless, so a condition that is never marked complete cannot hold up the run.
    while (pendingEndConditions > 0) {
        if (Time::PreciseNow() - waitStart > endConditionsTimeout) {
            Log::Crash(
                "[BattleSystem] Timeout while waiting for end conditions. Still pending: {0}. Forcing the end of the "
                "battle.",
                pendingEndConditions);
            break;
        }
        co_await NextFrame();
    }

    RunSessionManager::Context = "Battle System Fight Won";
    Device::Get<DeviceServices>().SetScreenSleep(true);
    SetAutoSave(true);
    IsBattleHappening = false;
    if (OnBattleWon) OnBattleWon->Raise();
    enemySpawner->SetEnabled(false);
    PayVictory();
}

void BattleSystem::PayVictory() {
    Vec2 range{0};
    for (const Wave& wave : battleConfig->waves) {
        // Adds up the ranges wave by wave, so an enemy that leads two waves counts twice. Waves of
        // 1 to 2 and 0.5 to 1 give 1.5 to 3; a draw of 2 on a base of 100 pays 200.
        if (wave.enemy) range += wave.enemy->baseSoftCurrencyVictoryMultiplier;
    }
    const float multiplier = Random::Float(range.x, range.y);
    scVictoryOutcomeModifier->value =
        RoundToInt(static_cast<double>(multiplier) * currentStageSO->Value()->BattleVictoryBaseSoftCurrency());

    std::vector<Ref<OutcomeModifier>>& modifiers = victoryOutcome->modifiers;
    // The outcome is reused by each victory, so the last one's modifiers go first; otherwise its
    // coins or ammo would be listed again.
    modifiers.clear();
    modifiers.reserve(victoryModifierCapacity);
    modifiers.emplace_back(scVictoryOutcomeModifier);
    if (battleConfig->merchantCoinsOnVictory > 0) {
        merchantCoinVictoryOutcomeModifier->value = battleConfig->merchantCoinsOnVictory;
        modifiers.emplace_back(merchantCoinVictoryOutcomeModifier);
    }
    if (battleConfig->giveAmmoOnVictory) modifiers.emplace_back(ammoVictoryOutcomeModifier);

    victoryLog = {};
    victoryLog.dayStage = dayStage;
    victoryLog.day = currentDay;
    StringLocalizer::GetLocalizedString(victoryOutcome->logMessage.table, victoryOutcome->logMessage.key, nullptr,
                                        victoryLog.description);
    victoryLog.modifiers = modifiers;

    MissionManager::AddValue(MissionManager::MissionAction::WIN_BATTLE, 1);
    battleEventUI->CompleteBattle(victoryLog, IsLastSystem(), [this] { OnBattleComplete(); }, [this] { OnWalkOn(); });
}

void BattleSystem::OnWalkOn() {
    hero->SetModulesScrolling(true);
    hero->Walking();
    SceneObject& barricade = *barricadeTransform;
    // Moves 4 units down from where it stands, one second at this speed, and is hidden only then.
    // `StartSystem` shows it again and puts it back at the top.
    Tween::MoveLocalY(barricade, barricade.LocalPosition().y - barricadeWalkOff, propSpeed)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([this] { barricadeTransform->SetActive(false); });
}

void BattleSystem::OnBattleComplete() {
    RunSessionManager::Context = "Battle System Won (After Reward Anim)";
    // After the day's last system the offers stay readable through `Offers` until the next battle
    // starts.
    if (!IsLastSystem()) mergeItemsToInstantiateBuffer.clear();
    StageSystem::EndSystem();
}

}  // namespace rm
