#pragma once

#include <string>

namespace rm {

/// A screen that takes part in the menu's route, the trail of what the player has opened. Only a non-empty id
/// joins it.
class IRoute {
public:
    virtual ~IRoute() = default;
    virtual std::string Id() const = 0;
};

}  // namespace rm
