#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/texts/placeholders.h"
#include "merge/merge_item_to_instantiate.h"
#include "run/day_night_cycle_system.h"
#include "run/events/stage_system.h"
#include "run/outcomes/day_stage_log.h"

namespace rm {

class Animator;
class BattleEventUI;
class Debounce;
class EnemySpawner;
class FloatVariable;
class GameEvent;
class IBackpackScreen;
class IBattleHero;
class IInGameCurrencyCounter;
class KillableObject;
class MergeSystemSettingsSO;
class OutcomeModifierCurrency;
class OutcomeModifierInGameCurrencyShop;
class OutcomeModifierStat;
class OutcomeSO;
class PlayerGameplayItemLoadoutSO;
class SceneObject;
class Sprite;
class Stat;
class StatContainerSO;
class StatTypeSO;
class StageSystemConfigBattle;
class Template;
namespace CustomVariables {
class IntVariable;
class StageSOVariable;
}  // namespace CustomVariables

/// The stage event of a fight. When the day hands over to it the hero runs to a chest that slides down the road;
/// the player opens it into the staging row, may roll for more items and unlock ad-locked offers, arranges and
/// merges the backpack, and confirms. The fight then counts the enemies of the configured waves down to none, waits
/// a little for boss deaths and drops, pays the victory into the day log and hands the day back. Its panel on the
/// day-event screen draws every phase; this drives it.
///
/// What the rest of the gameplay reads of the battle under way is class-wide: the enemies left, whether the fight is
/// on (other fights set it too, so that the hero's weapons fire), the run's roll counts for the end-of-run report,
/// and the end conditions that the battle waits for before it pays.
///
/// Auto-save is off from a battle's start to its victory, so a run is never saved mid-fight. After a defeat it stays
/// off: the end of the run switches it on again.
class BattleSystem final : public StageSystem {
public:
    /// Enemies left and in all, in the current battle.
    static inline int CurrentEnemies = 0;
    static inline int MaxEnemies = 0;
    /// From the player's go to the victory; the hero's attacks follow it. Off again when the run's scene goes.
    static inline bool IsBattleHappening = false;
    static inline int TotalFreeRerollsUsed = 0;
    static inline int TotalAdRerollsUsed = 0;
    static inline int TotalPaidRerollsUsed = 0;
    /// Switches the auto-saver; the game plugs it in, as the saver lives on a floor above the run.
    static inline std::function<void(bool)> SetAutoSave = [](bool) {};

    /// One more thing the battle's end waits for.
    static void WaitForBattleEndCondition() { ++pendingEndConditions; }
    static void MarkConditionCompleted() { --pendingEndConditions; }
    static int PendingEndConditions() { return pendingEndConditions; }

    static constexpr float quickRunTimeScale = 2;
    /// World units a second of the chest and the barricade.
    static constexpr float propSpeed = 4;
    static constexpr float chestAboveHero = 3;
    static constexpr float barricadeAboveHero = 0.1f;
    static constexpr float barricadeWalkOff = 4;
    static constexpr float endConditionsTimeout = 3;
    static constexpr float adRollDebounceSeconds = 2;
    static constexpr float progressShowSeconds = 0.5f;
    static constexpr float chestCoinsSpread = 100;
    static constexpr int chestOffers = 3;
    /// Past this many open cells a chest brings no cell piece.
    static constexpr int maxCellsForChestPiece = 35;
    static constexpr int chestPieceFromBattle = 2;
    static constexpr int adRollItems = 2;
    static constexpr int chestPiecePosition = -10;
    static constexpr int chestItemPosition = 0;
    static constexpr int rolledItemPosition = 800;
    static constexpr int adOfferPosition = 900;
    static constexpr const char* deniedPriceFormat = "<color=#fa3334>{0}</color>";
    static constexpr const char* adRollsLeftFormat = "<color=green>{0}</color>/{1}";

    Ref<CustomVariables::StageSOVariable> currentStageSO;
    Ref<EnemySpawner> enemySpawner;
    const Sprite* inGameCurrencyOutcomeIcon = nullptr;
    const Template* initialItem = nullptr;
    const Template* cellDefault = nullptr;
    int rerollCostBase = 0;
    int rerollCostIncrementBy = 0;
    int rerollFreeAds = 0;
    Ref<OutcomeSO> victoryOutcome;
    Ref<OutcomeModifierCurrency> scVictoryOutcomeModifier;
    Ref<OutcomeModifierStat> ammoVictoryOutcomeModifier;
    Ref<OutcomeModifierInGameCurrencyShop> merchantCoinVictoryOutcomeModifier;
    Ref<FloatVariable> topScreenHeightWorldUnit;
    Ref<FloatVariable> playerPositionY;
    Ref<FloatVariable> rerollPriceMultiplier;
    Ref<CustomVariables::IntVariable> inGameCurrencyPerBattle;
    Ref<CustomVariables::IntVariable> inGameCurrency;
    Ref<StatContainerSO> playerStatContainerSO;
    Ref<StatTypeSO> freeRerrolStatType;
    Ref<StatTypeSO> slotStatType;
    Ref<StatTypeSO> chestIGCStatType;
    Ref<SceneObject> barricadeTransform;
    Ref<SceneObject> chestTransform;
    Ref<Animator> chestAnimator;
    Ref<GameEvent> OnBattleWillBegin;
    Ref<GameEvent> OnBattleWon;
    Ref<GameEvent> OnBattleAllEnemiesKilled;
    // The scene's screens and hero, which the battle drives.
    Ref<BattleEventUI> battleEventUI;
    Ref<IBackpackScreen> backpackUI;
    Ref<IInGameCurrencyCounter> inGameCurrencyUI;
    Ref<IBattleHero> hero;

    BattleSystem();
    ~BattleSystem() override;

    /// Keeps a battle configuration; anything else leaves the kept one.
    void ApplyConfig(Ref<StageSystemConfig> config) override;
    /// The event's icon becomes the difficulty's.
    void PreStartSystem() override;
    void StartSystem(DayStage dayStage, int currentDay, bool isLastSystem) override;
    /// Waits for the pending end conditions, at most a few seconds, then pays the victory; the day is handed back
    /// once the panel has shown it.
    void EndSystem() override;

    // Reached through the panel's callbacks.
    void EnterBattle();
    void OnRerollRequested(bool watchedAd);
    void EnterMergePhase();
    void OnContainerOpen();
    void OnMergePhaseInitialized();
    /// The chest clip's last event.
    void ChestAnimationComplete();
    /// Shows the next roll: free, paid, denied or by ad.
    void SetupReroll(bool firstSetup);

    const Ref<StageSystemConfigBattle>& BattleConfig() const { return battleConfig; }
    int BattleNumber() const { return battleNumber; }
    int NextRollCost() const { return nextRollCost; }
    const std::vector<MergeItemToInstantiate>& Offers() const { return mergeItemsToInstantiateBuffer; }

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnChestArrived();
    void OnEnemyKilled(const Ref<KillableObject>& enemy);
    Routine FinishBattle();
    void PayVictory();
    void OnWalkOn();
    void OnBattleComplete();

    int FreeRolls() const;
    PlayerGameplayItemLoadoutSO& Loadout() const;
    /// `item` one tier up and lucky when the draw says so.
    MergeItemToInstantiate Offer(const Template* item, int position) const;
    void AddAdOffer();
    const Template* TierAboveOffer();
    const Template* ContextualOffer();
    const Template* CellOffer();

    static inline int pendingEndConditions = 0;

    // The run's, kept across its battles.
    int battleNumber = 0;
    int freeRollsUsed = 0;
    int notFreeRollsUsed = 0;
    int adFreeRollsUsed = 0;
    Ref<PlayerGameplayItemLoadoutSO> playerLoadoutPools;
    Ref<Stat> freeRollStat;
    Ref<Stat> chestIGCStat;
    std::string rollText;
    std::string freeRollText;
    std::string freeAdRollText;
    std::unique_ptr<Debounce> adRollDebounce;
    TextArgs freeRerollsLeftArgs;
    Ref<StageSystemConfigBattle> battleConfig;

    // The battle's.
    DayStage dayStage = DayStage::None;
    int currentDay = 0;
    std::vector<MergeItemToInstantiate> mergeItemsToInstantiateBuffer;
    int nextRollCost = 0;
    int adCellDrawn = 0;
    int adTierUpDrawn = 0;
    int adContextualItemDrawn = 0;
    int currentSequentialRollIndex = 0;
    bool alreadySetupAdRollButtonForThisBattle = false;
    DayStageLogOutcomeModifier victoryLog;
};

}  // namespace rm
