#pragma once

#include "engine/scene/builder.h"

namespace rm {

struct SharedAssets;

/// The layers that the menu's stacked screens open in, each listening on its channel: pop-ups, full-screen
/// announcements with their shared background, and sub-menus with theirs. Each layer's canvas is off while it has
/// nothing open.
void BuildPopUpLayer(Builder layer, SharedAssets& channels);
void BuildActionLayer(Builder layer, SharedAssets& channels);
void BuildSubMenuLayer(Builder layer, SharedAssets& channels);

}  // namespace rm
