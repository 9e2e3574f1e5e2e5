#pragma once

#include "engine/scene/builder.h"

namespace rm {

struct SharedAssets;

/// The two toast layers above every screen: the short message that a text key asks for, and the toasts of
/// completed missions that drop in from the top in turn.
void BuildToastLayer(Builder layer, SharedAssets& channels);
void BuildMissionToastLayer(Builder layer);

}  // namespace rm
