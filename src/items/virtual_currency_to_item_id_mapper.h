#pragma once

#include <string>

namespace rm {

/// The item that stands for a currency wherever a currency is drawn as an item: in reward lists, card reveals and
/// summaries.
class VirtualCurrencyToItemIdMapper {
public:
    /// "HC", "SC" and "EN" map to their resource items; any other code is taken to be an item id already.
    static std::string Get(const std::string& virtualCurrencyCode);
};

}  // namespace rm
