#pragma once

#include "engine/scene/builder.h"

namespace rm {

class GameEvent;
class PopUpChannelSO;

/// The question before abandoning a run: stay, or leave and raise `endedRun`.
void BuildLeaveRunPopUp(Builder root, PopUpChannelSO& channel, GameEvent& endedRun);

}  // namespace rm
