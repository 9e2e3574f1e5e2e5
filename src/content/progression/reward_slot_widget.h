#pragma once

#include <string_view>

#include "engine/scene/builder.h"

namespace rm {

class RewardSlot;

/// A small reward in the box: a tier's frame, the reward's icon, `icon` until code sets another, and a line under it.
RewardSlot& BuildRewardSlot(Builder box, std::string_view icon);

}  // namespace rm
