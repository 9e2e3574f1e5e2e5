#pragma once

#include "engine/scene/builder.h"

namespace rm {

class TalentsTabScreen;

/// The talents tab's page, over its backdrop: the talent tree climbing up the page in a scroll view, one tier above
/// the other with its badge, its bar and its two checkpoints, and below it the current tier's name and its three
/// stats, each with its level, what it adds and its price in coins. It also builds the talent, tier-up and reward
/// pop-ups that the purchases open. The page starts locked; the menu gives it its feature and button.
TalentsTabScreen& BuildTalentsTab(Builder page);

}  // namespace rm
