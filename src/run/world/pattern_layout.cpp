/*
 * Shows or hides a layout by switching its whole object on or off.
 */
#include "run/world/pattern_layout.h"

#include "engine/scene/scene_object.h"

namespace rm {

void PatternLayout::ToggleActive(bool active) const {
    Object().SetActive(active);
}

}  // namespace rm
