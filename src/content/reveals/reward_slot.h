#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ModularSceneObject;
class RewardGrantSummary;

/// The kit's item slot, which reward screens draw items into with `ItemSlotRenderer`. A clean slot, for items that
/// never stack, has no count.
ModularSceneObject& BuildRewardSlot(Builder box, bool stackable);

/// How many cards of each kind the summary grid holds: enough for ten chests opened at once and for a run's richest
/// loot.
inline constexpr int summarySingleSlots = 30;
inline constexpr int summaryStackSlots = 12;
inline constexpr float summarySlotSide = 150;

/// A grid of hidden slots that a grant's cards fill, in the box's width.
RewardGrantSummary& BuildRewardGrid(Builder box, int columns);

}  // namespace rm
