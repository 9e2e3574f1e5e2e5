#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class StatContainerSO;
class StatTypeSO;
class Template;
class ToastChannelSO;

/// What the header's buttons open, which the scene that holds the header supplies.
struct HeaderLinks {
    Ref<PopUpChannelSO> popUps;
    Ref<ToastChannelSO> toasts;
    const Template* energyReplenishPopUp = nullptr;
    /// The player's stats that the combat power weighs; without them the header has no combat power readout.
    Ref<StatContainerSO> playerStats;
    Ref<StatTypeSO> attack;
    Ref<StatTypeSO> health;
    Ref<StatTypeSO> defense;
};

/// The main menu's top strip: energy with its recharge countdown, gems and coins, each a dark pill with its icon,
/// and the combat power below them. Gains fly in as icons from where they happened. `root` is the header's own
/// canvas at the top of the screen.
void BuildHeader(Builder& root, const HeaderLinks& links);

/// The toast that shows a change of the combat power, on a canvas of its own under the header.
void BuildCombatPowerToast(Builder& root);

}  // namespace rm
