#pragma once

#include <vector>

#include "engine/scene/builder.h"

namespace rm {

class Image;
class PopUpChannelSO;

/// The rate-us prompt after a won stage: five stars that twinkle in, a button to the store's review and one to
/// decline, which is the same as a tap beside it.
void BuildRateUsPopUp(Builder root, PopUpChannelSO& channel);

/// The stars in a row across the box, each in its own box "star_1" to "star_5", drawn empty or filled.
std::vector<Ref<Image>> BuildStarRow(Builder box, bool filled);

}  // namespace rm
