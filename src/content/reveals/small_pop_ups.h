#pragma once

#include <string>

#include "engine/scene/builder.h"

namespace rm {

class FeatureUnlockData;
class PopUpChannelSO;
class ToastChannelSO;

// The looks of the small pop-ups, for templates. Each is the kit's pop-up frame; its dimmed screen is the
// pop-up's background, which calls the pop-up's own background tap.

/// A question, in the "System" table's texts, answered by Yes or No.
void BuildConfirmPopUp(Builder root, PopUpChannelSO& channel, const std::string& titleKey,
                       const std::string& messageKey);
/// What chests may hold, by rank.
void BuildDropRatePopUp(Builder root, PopUpChannelSO& channel);
/// What a claim gave, stamped into a grid.
void BuildItemGrantedSummaryPopUp(Builder root, PopUpChannelSO& channel);
/// A hand dragging an item into the bag; a tap closes it once the lesson has played.
void BuildBackpackTutorialPopUp(Builder root, PopUpChannelSO& channel);
/// A hand steering the hero from side to side.
void BuildBattleAimTutorialPopUp(Builder root, PopUpChannelSO& channel);
/// A tutorial's page of explanation.
void BuildTutorialInfoPopUp(Builder root, PopUpChannelSO& channel);
/// The fight's speed-up for an ad, with the no-ads card beside it once privilege cards are unlocked.
void BuildBattleSpeedUpPopUp(Builder root, PopUpChannelSO& channel, ToastChannelSO& toasts,
                             FeatureUnlockData& privilegeCards);

}  // namespace rm
