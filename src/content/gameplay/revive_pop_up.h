#pragma once

#include "engine/scene/builder.h"

namespace rm {

class GameEvent;
class PopUpChannelSO;

/// What the revive offer tells the run: the hero got up for an ad, or gave up.
struct RevivePopUpEvents {
    GameEvent& continuedByAd;
    GameEvent& didNotContinue;
};

/// The revive offer: a heart in a ring that empties over five seconds, a button that watches an ad to get up and one
/// that gives up. Only those two close it.
void BuildRevivePopUp(Builder root, PopUpChannelSO& channel, RevivePopUpEvents events);

}  // namespace rm
