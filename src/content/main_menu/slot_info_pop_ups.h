#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;

/// Whether a slot info pop-up dresses for an ordinary piece or for an S-grade one, which stands on gold rays with
/// its mark on the card.
enum class SlotInfoLook { Ordinary, SGrade };

/// The looks of the two slot info pop-ups, for templates. Both are the kit's pop-up frame with the piece on a cream
/// card, its core stat below and its grades below that; the dimmed screen and the close button close them.

/// A worn piece: the slot's title, the next level's blueprints, and the unequip and level-up buttons.
void BuildSlotInfoEquippedPopUp(Builder root, PopUpChannelSO& channel, SlotInfoLook look);
/// A piece from the pack, at the level of its slot, with the equip button.
void BuildSlotInfoUnequippedPopUp(Builder root, PopUpChannelSO& channel, SlotInfoLook look);

}  // namespace rm
