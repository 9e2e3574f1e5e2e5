#pragma once

#include <string>

#include "engine/core/ordered_map.h"

namespace rm {

/// What the reward tables need of an item: its id, and the tags that item sets choose it by.
class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& ID() const = 0;
    /// Tag -> its values: "tier", "category" and, for equipment, "special".
    virtual const OrderedMap<std::string, OrderedSet<std::string>>& Sets() const = 0;
};

}  // namespace rm
