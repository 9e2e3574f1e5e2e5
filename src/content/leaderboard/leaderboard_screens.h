#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class SubMenuChannelSO;
class Template;

/// The leaderboard's id among the cached sub-menus: its template carries it.
inline constexpr std::uint32_t leaderboardSubMenuId = 7107;
/// How many ranked rows the leaderboard holds.
inline constexpr int leaderboardRows = 20;

/// The leaderboard sub-menu on the moor's backdrop: its title and the time to the weekly reset, the ranked rows in a
/// well with the player's own row pinned below them, the cover shown while entries are awaited, and the way back.
void BuildLeaderboardSubMenu(Builder root, SubMenuChannelSO& subMenus);
/// One ranked row: its stripe, rank, avatar, name and score, and the frame of the player's own.
void BuildLeaderboardRankRow(Builder box);
/// A season's reward for a place: `titleKey` names the place reached.
void BuildLeaderboardRewardsPopUp(Builder root, PopUpChannelSO& channel, const std::string& titleKey);
/// The holder of the five season-reward pop-ups, on an object of its own.
void BuildLeaderboardResult(Builder box, PopUpChannelSO& channel);

}  // namespace rm
