#pragma once

#include "engine/scene/builder.h"

namespace rm {

class EquipmentTabScreen;
class ScrollView;

/// The equipment tab's page, over its backdrop: the hero in his frame with his attack, health and defence, three
/// equipment slots on either side of him, and below them the inventory, the pieces best first and then the
/// blueprints, all in one list that scrolls up the page; a sideways drag on it goes to `pages`, the menu's row of
/// pages. The page is locked until its feature is earned.
EquipmentTabScreen& BuildEquipmentTab(Builder page, ScrollView& pages);

}  // namespace rm
