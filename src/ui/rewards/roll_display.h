#pragma once

#include <string>

#include "items/reward_display_builder.h"

namespace rm {

/// One card of a grant: a registered item and how many of it. Currencies and energy travel as their resource items.
struct RollDisplay {
    RollDisplay() = default;
    RollDisplay(std::string itemID, DisplayType itemType, int amount)
        : itemID(std::move(itemID)), itemType(itemType), amount(amount) {}

    std::string itemID;
    DisplayType itemType = DisplayType::ITEM;
    int amount = 0;

    bool operator==(const RollDisplay&) const = default;
};

}  // namespace rm
