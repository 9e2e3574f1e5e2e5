#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ActionChannelSO;

/// The announcement of a newly unlocked feature, for a template: its icon bursting in on rays under a "New!"
/// ribbon, its name, and a breathing "Tap to continue" once the intro is over.
void BuildUnlockFeatureScreen(Builder root, ActionChannelSO& channel);

}  // namespace rm
