#pragma once

#include <optional>
#include <string>

#include "engine/scene/builder.h"
#include "ui/alerts/alert_bubble_path.h"

namespace rm {

class TabMenu;
class TabMenuController;

/// One tab of the main menu as its button shows it.
struct TabLook {
    std::string name;
    std::string icon;
    /// Its label's key in the "System" table.
    std::string labelKey;
    /// The root of the red dots under it, if it has any.
    std::optional<AlertBubblePath> alertRoot;
};

/// The bar along the foot of the main menu: a raised highlight under the selected tab, which is wide and labelled,
/// and the others as icons alone.
struct TabBarParts {
    TabMenuController& controller;
    /// Where the buttons go, in order.
    Builder row;
};
TabBarParts BuildTabBar(Builder bar);
TabMenu& AddTabButton(Builder row, const TabLook& look);

}  // namespace rm
