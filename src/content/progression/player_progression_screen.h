#pragma once

#include <cstdint>

#include "engine/scene/builder.h"

namespace rm {

class ActionChannelSO;
class PopUpChannelSO;
class SubMenuChannelSO;
class Template;
class ToastChannelSO;

/// The trophy road's id among the cached sub-menus: its template carries it.
inline constexpr std::uint32_t progressionSubMenuId = 7108;

struct ProgressionChannels {
    SubMenuChannelSO& subMenus;
    ActionChannelSO& actions;
    PopUpChannelSO& popUps;
    ToastChannelSO& toasts;
};

/// The trophy road's sub-menu: the player's trophies under the header, the road in a view that scrolls up it, with a
/// bar along its side that fills as trophies come, and the way back. The road's steps are laid into the view's
/// content from `RewardProgressSlotTemplate`.
void BuildPlayerProgressionSubMenu(Builder root, const ProgressionChannels& channels);
/// One step: the trophies it needs, its reward framed between two arrows with a line under it, and the veil of a
/// collected step.
void BuildRewardProgressSlot(Builder root);
const Template& RewardProgressSlotTemplate();

}  // namespace rm
