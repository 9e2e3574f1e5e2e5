/*
 * Scatters the boss's loot and holds the battle open until it has settled. `OnCreated` registers
 * the end condition, `DropItems` makes and spills the pieces, and a delayed call completes the
 * condition.
 */
#include "combat/enemies/boss_item_drop_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "run/events/battle_system.h"

namespace rm {

void BossItemDropManager::OnCreated() {
    BattleSystem::WaitForBattleEndCondition();
}

void BossItemDropManager::DropItems() {
    for (const Drop& drop : drops) {
        // The upper bound is exclusive, hence the + 1: a range of 2 to 4 calls `Int(2, 5)` and
        // gives 2, 3 or 4.
        const int count = Random::Int(drop.amountMinMax.min, drop.amountMinMax.max + 1);
        for (int i = 0; i < count; ++i) Spill(drop.pickUpPrefab->Instantiate(nullptr, Object().LocalPosition()));
    }
    // Must follow the loop, since `Spill` raises the duration piece by piece. With no pieces the
    // margin alone still completes the condition.
    CallAfter(Seconds(longestSpillSequenceDuration + settleMargin), &BossItemDropManager::SpillAnimationsFinished);
}

void BossItemDropManager::Spill(SceneObject& pickUp) {
    const float angle = Random::Float(0, 1) * 2 * std::numbers::pi_v<float>;
    // The square root spreads the pieces evenly over the ring's area, not bunched at its inner edge.
    const float distance =
        std::sqrt(Random::Float(spillInnerRadius * spillInnerRadius, spillOuterRadius * spillOuterRadius));
    const Vec3 start = Object().LocalPosition();
    const float delay = Random::Float(0, spillMaxDelay);
    pickUp.SetLocalPosition(start);
    Tween::MoveLocal(pickUp, start + Vec3(distance * std::cos(angle), distance * std::sin(angle), 0), spillSeconds)
        .SetDelay(delay)
        .SetEase(Ease::OutQuad);
    // A delay of 0.2 gives 0.7 seconds.
    longestSpillSequenceDuration = std::max(longestSpillSequenceDuration, delay + spillSeconds);
}

void BossItemDropManager::SpillAnimationsFinished() {
    BattleSystem::MarkConditionCompleted();
}

}  // namespace rm
