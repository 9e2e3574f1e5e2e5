#pragma once

#include <string_view>

#include "engine/render/sorting_group.h"
#include "engine/scene/builder.h"

namespace rm {

/// Builds a figure from one character file: under `root`, a child object for each named group of the file, named
/// after it and placed at its pivot, nested as the groups' `data-parent` says, each with a sprite renderer in the
/// file's drawing order. The root's own position is the file's pivot. Hidden groups start inactive, for clips to
/// switch on. Animation clips then move `body/head`, `body/arm_left`, ...
///
/// The parts sort as one through the sorting group it adds to `root`, which it answers. Throws, naming the file,
/// when a group hangs from one that does not exist.
SortingGroup& BuildSpriteRig(Builder root, std::string_view file, float pixelsPerUnit = 100);

}  // namespace rm
