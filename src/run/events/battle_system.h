#pragma once

namespace rm {

/// The stage event of a fight. What the rest of the gameplay reads of the battle under way is class-wide: the
/// enemies left, whether the fight is on, the run's roll counts for the end-of-run report, and the end conditions
/// (boss death animations and loot drops) that the battle waits for before it pays its reward.
class BattleSystem {
public:
    /// Enemies left and in all, in the current battle.
    static inline int CurrentEnemies = 0;
    static inline int MaxEnemies = 0;
    /// From the player's go to the victory; the hero's attacks follow it.
    static inline bool IsBattleHappening = false;
    static inline int TotalFreeRerollsUsed = 0;
    static inline int TotalAdRerollsUsed = 0;
    static inline int TotalPaidRerollsUsed = 0;

    /// One more thing the battle's end waits for.
    static void WaitForBattleEndCondition() { ++pendingEndConditions; }
    static void MarkConditionCompleted() { --pendingEndConditions; }
    static int PendingEndConditions() { return pendingEndConditions; }

private:
    static inline int pendingEndConditions = 0;
};

}  // namespace rm
