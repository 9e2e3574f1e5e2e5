#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ActionChannelSO;

/// The chest-opening screen's look, for a template: the chest falling onto rays of light, its cards turning over one
/// by one in the colours of their tier, and the summary of them all. One tap anywhere drives it.
void BuildOpenContainerScreen(Builder root, ActionChannelSO& channel);

}  // namespace rm
