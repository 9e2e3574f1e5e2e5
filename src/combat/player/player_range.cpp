/*
 * Turns centre and size into corners: centre 1 and size 4 give -1 to 3.
 */
#include "combat/player/player_range.h"

namespace rm {

void PlayerRange::CalculateBounds() {
    const Vec3 center = Object().Position() + centerOffset;
    bounds = {.min = center - size / 2.0f, .max = center + size / 2.0f};
}

}  // namespace rm
