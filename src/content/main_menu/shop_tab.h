#pragma once

#include "engine/scene/builder.h"

namespace rm {

class ScrollView;
class ShopTabScreen;

/// The shop's page, over its backdrop: a list that scrolls up and down, inside the pages that swipe sideways, of the
/// wooden and silver chests and the gold S-grade chest. Each card shows its chest, its milestone, its price or keys,
/// and for the wooden chest its free opening for an ad; its "i" shows what the chest may hold. `pages` is the menu's
/// sideways view, which takes the drags that run across the list.
ShopTabScreen& BuildShopTab(Builder page, ScrollView& pages);

/// The pop-up of coins a price lacks and the gems that would make them up. Nothing in the game opens it yet.
void BuildNotEnoughSoftCurrencyPopUp(Builder root);

}  // namespace rm
